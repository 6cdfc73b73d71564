/*
 * Plays each language's story from all its knots with seeded random answers, records what is
 * heard, and logs what went wrong. StoryWalk::Of turns one story into a walk, and CompareLanguages
 * sets two walks against each other in both directions. The content check keeps the walk of the
 * first story that loads as the reference for the later ones, so the order of the languages
 * decides which one they are measured against.
 */
#include "game/narrative/story_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/ink/story.h"
#include "engine/scene/content.h"
#include "engine/scene/log.h"
#include "engine/scene/random.h"
#include "engine/text/strings.h"
#include "game/narrative/languages_data.h"
#include "game/narrative/spoken_line.h"

namespace {

bool Has(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// A start that the game never takes: a tunnel, a function or a knot with parameters, which fail when they end. A
/// knot that runs out of content is no fault here, since the compiler refuses it; a function does.
bool IsNoStart(const std::vector<std::string>& errors) {
    // This matches the wording of the story runtime's messages, so it depends on that wording. Two
    // or more errors in one run are reported even if each would be excused alone.
    return errors.size() == 1 && (Has(errors[0], "ran out of content") || Has(errors[0], "outside a tunnel") ||
                                  Has(errors[0], "outside a function") || Has(errors[0], "argument is missing"));
}

template <class Set>
void ReportMissing(std::vector<std::string>& problems, const Set& from, const Set& in, std::string_view lacking,
                   std::string_view having, const auto& describe) {
    for (const auto& item : from) {
        if (!in.contains(item))
            problems.push_back(fmt::format("{} lacks {} that {} has", lacking, describe(item), having));
    }
}

}  // namespace

std::optional<StoryWalk> StoryWalk::Of(std::string_view json, int seeds, int mostChoices) {
    std::vector<std::string> errors;
    // The handler holds a reference to `errors`, which is declared before the story and therefore
    // outlives it. Errors raised later, during play, arrive in the same list.
    const auto story =
        ink::Story::Load(json, {.onError = [&](const std::string& message) { errors.push_back(message); }});
    if (!story) return std::nullopt;
    const text::Pattern pattern(SpokenLine::kPattern);
    // The state before any play. Each run loads it again, so variables changed by one run do not
    // leak into the next.
    const std::string beginning = story->SaveState();

    StoryWalk walk;
    walk.knots = story->KnotPaths();
    for (const std::string& name : story->VariableNames()) {
        // Both the name and the type count: a text called "vStart" is an interface word, while a
        // number called "volume" is a variable.
        const bool word = name.starts_with('v') && std::holds_alternative<std::string>(*story->FindVariable(name));
        walk.globals.emplace(name, word ? "an interface word" : "a variable");
    }
    for (const std::string& start : walk.knots) {
        // This creates the entry even if the start turns out to say nothing, so each knot of the
        // walk has one for CompareLanguages to find.
        Heard& heard = walk.heard[start];
        const auto hear = [&](std::string_view line, std::set<std::string>& into) {
            if (line.ends_with('\n')) line.remove_suffix(1);
            if (!text::Trimmed(line).empty()) into.emplace(line);
            // A line such as  Ann?sad "Hi."  adds both "Ann" and "Ann?sad" to the voices.
            // Narration and lines without a speaker still count as heard, but add no voice.
            const std::optional<SpokenLine> spoken = SpokenLine::Parse(pattern, line);
            if (!spoken || spoken->character.empty()) return;
            heard.voices.insert(spoken->character);
            if (!spoken->portrait.empty()) heard.voices.insert(spoken->character + '?' + spoken->portrait);
        };
        // The seed is the run's number, so the same story gets the same sequence of random numbers
        // at each check and a reported problem can be reproduced.
        for (int seed = 0; seed < seeds; ++seed) {
            errors.clear();
            story->LoadState(beginning);
            story->ChoosePath(start);
            RandomStream random(static_cast<uint64_t>(seed));
            int answers = 0;
            // Each round reads on to the next set of choices and answers it. The run ends when an
            // error has been recorded or when no choices are left, which is the proper end.
            while (errors.empty()) {
                while (story->CanContinue()) {
                    hear(story->Continue(), heard.lines);
                    for (const std::string& tag : story->CurrentTags()) heard.tags.insert(text::Trimmed(tag));
                }
                const std::vector<ink::Choice> choices = story->CurrentChoices();
                if (choices.empty()) break;
                // With a limit of 200, the 200th answer is still given, and a further set of
                // choices counts as a story that does not end.
                if (++answers > mostChoices) {
                    errors.push_back(fmt::format("it has not ended after {} answers", mostChoices));
                    break;
                }
                // All the choices on offer are recorded, not just the one taken, so the walk hears
                // more than its random path.
                for (const ink::Choice& choice : choices) hear(choice.text, heard.choices);
                story->Choose(random.Range(0, static_cast<int>(choices.size())));
            }
            // A run without errors goes on to the next seed. A failed one ends the runs from this
            // start, even if the failure is excused, and what was heard up to then stays in the
            // walk.
            if (errors.empty()) continue;
            // One fault of a start is enough to show.
            if (!IsNoStart(errors)) walk.problems.push_back(fmt::format("from '{}': {}", start, errors.front()));
            break;
        }
    }
    return walk;
}

std::vector<std::string> CompareLanguages(std::string_view first, const StoryWalk& firstWalk, std::string_view other,
                                          const StoryWalk& otherWalk) {
    std::vector<std::string> problems;
    // ReportMissing looks one way only, so the comparison runs twice with the roles swapped: first
    // for what `other` lacks, then for what `first` lacks.
    for (const auto& [a, aWalk, b, bWalk] :
         {std::tuple(first, &firstWalk, other, &otherWalk), std::tuple(other, &otherWalk, first, &firstWalk)}) {
        const std::set<std::string> aKnots(aWalk->knots.begin(), aWalk->knots.end());
        const std::set<std::string> bKnots(bWalk->knots.begin(), bWalk->knots.end());
        ReportMissing(problems, aKnots, bKnots, b, a,
                      [](const std::string& knot) { return fmt::format("the knot '{}'", knot); });
        // Globals are compared by name alone. The kind only words the message, so a name that is a
        // word in one story and a number in the other is not reported.
        for (const auto& [name, kind] : aWalk->globals) {
            if (!bWalk->globals.contains(name))
                problems.push_back(fmt::format("{} lacks {} '{}' that {} has", b, kind, name, a));
        }
        for (const auto& [start, heard] : aWalk->heard) {
            const auto found = bWalk->heard.find(start);
            // A start that the other story lacks has already been reported as a missing knot, and
            // its voices would only repeat that.
            if (found == bWalk->heard.end()) continue;
            ReportMissing(problems, heard.voices, found->second.voices, b, a, [&](const std::string& voice) {
                // The pattern admits no question mark in a speaker's name, so one in the voice
                // marks a portrait.
                return fmt::format("{} '{}' in '{}'",
                                   voice.find('?') != std::string::npos ? "the portrait" : "the speaker", voice, start);
            });
        }
    }
    return problems;
}

namespace {

/// Every language's story ends from every start, and has the same knots, words, speakers and portraits as the first.
void CheckLanguages() {
    const Asset<LanguagesData> languages = Asset<LanguagesData>::Load("languages");
    std::optional<StoryWalk> firstWalk;
    std::string first;
    for (const auto& language : languages->Languages) {
        if (!language.Ink) continue;
        const std::string& name = language.Ink->path;
        std::optional<StoryWalk> walk = StoryWalk::Of(language.Ink->json);
        if (!walk) {
            Log::Error("{}: not a story", name);
            continue;
        }
        for (const std::string& problem : walk->problems) Log::Error("{}: {}", name, problem);
        // The walk is moved into the reference and not compared with itself. A story that fails to
        // load never gets this far, so the next one that loads takes its place.
        if (!firstWalk) {
            firstWalk = std::move(walk);
            first = name;
            continue;
        }
        for (const std::string& problem : CompareLanguages(first, *firstWalk, name, *walk)) Log::Error("{}", problem);
    }
}

REGISTER_CONTENT_CHECK(CheckLanguages);

}  // namespace
