// Plays a compiled story on the terminal.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/ink/story.h"

namespace {

// Leaves the line open, as the caller ends it.
void PrintTags(const std::vector<std::string>& tags) { fmt::print("# tags: {}", fmt::join(tags, ", ")); }

// Prints the lines up to the next choice or the end of the story.
void PlayLines(ink::Story& story) {
    while (story.CanContinue()) {
        fmt::print("{}", story.Continue());
        // These belong to the line just printed, so they are read before the next Continue.
        const std::vector<std::string> tags = story.CurrentTags();
        if (tags.empty()) continue;
        PrintTags(tags);
        fmt::print("\n");
    }
}

void PrintChoices(const std::vector<ink::Choice>& choices, bool withTags) {
    fmt::print("\n");
    for (const ink::Choice& choice : choices) {
        // Choices are counted from 0 in the story but from 1 on the screen; Ask takes the 1 off
        // again.
        fmt::print("{}: {}", choice.index + 1, choice.text);
        if (withTags && !choice.tags.empty()) {
            fmt::print(" ");
            PrintTags(choice.tags);
        }
        fmt::print("\n");
    }
}

/// Asks until the answer is one of the choices. Gives its index, or nothing when the input ends.
std::optional<int> Ask(size_t choiceCount) {
    while (true) {
        fmt::print("?> ");
        // The prompt has no line end, so it might not show without a flush.
        std::fflush(stdout);
        std::string line;
        if (!std::getline(std::cin, line)) return std::nullopt;
        size_t number = 0;
        // Text that does not start with a number leaves 0, which the range refuses; "2 x" counts
        // as 2.
        std::istringstream(line) >> number;
        if (number >= 1 && number <= choiceCount) return static_cast<int>(number) - 1;
        fmt::print(stderr, "Answer with a number from 1 to {}.\n", choiceCount);
    }
}

void Play(ink::Story& story, bool withChoiceTags) {
    while (true) {
        PlayLines(story);
        const std::vector<ink::Choice> choices = story.CurrentChoices();
        if (choices.empty()) return;
        PrintChoices(choices, withChoiceTags);
        const std::optional<int> answer = Ask(choices.size());
        // The end of the input is a normal way to stop and sets no failure.
        if (!answer) return;
        story.Choose(*answer);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string path;
    std::string knot;
    bool withChoiceTags = false;
    ink::StoryOptions options;

    CLI::App app("Plays a compiled ink story. Answer each choice with its number.", "corvane-ink");
    app.add_option("STORY", path, "The story's JSON file")->required()->check(CLI::ExistingFile);
    app.add_option("--knot", knot, "Start at this knot or knot.stitch");
    app.add_option("--seed", options.seed, "The seed of shuffles and random numbers");
    app.add_flag("--choice-tags", withChoiceTags, "Show the tags of choices too");
    CLI11_PARSE(app, argc, argv);

    bool failed = false;
    options.onError = [&](const std::string& message) {
        // Puts the story's text so far ahead of the message when both go to one place.
        std::fflush(stdout);
        fmt::print(stderr, "{}: {}\n", path, message);
        failed = true;
    };
    std::ostringstream json;
    json << std::ifstream(path, std::ios::binary).rdbuf();
    const auto story = ink::Story::Load(json.view(), options);
    // A start that ChoosePath refuses keeps the story from playing.
    if (story && (knot.empty() || story->ChoosePath(knot))) Play(*story, withChoiceTags);
    // One error during loading or play is enough for status 1.
    return failed ? 1 : 0;
}
