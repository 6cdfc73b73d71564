#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// A story played from each of its knots and stitches with random answers: what it holds, what it says, and what went
/// wrong in it.
struct StoryWalk {
    /// Null if `json` is no story. Each start is played `seeds` times, each with at most `mostChoices` answers.
    static std::optional<StoryWalk> Of(std::string_view json, int seeds = 6, int mostChoices = 200);

    std::vector<std::string> knots;
    /// Each global with its kind: "interface word" for a text whose name begins with "v", else "variable".
    std::map<std::string, std::string> globals;
    /// What is met from one start.
    struct Heard {
        /// Every speaker, and every "speaker?portrait", of the lines and choices.
        std::set<std::string> voices;
        /// Every line and every choice, as written, and every tag.
        std::set<std::string> lines;
        std::set<std::string> choices;
        std::set<std::string> tags;
    };
    std::map<std::string, Heard> heard;
    /// A start that never came to an end, or an error of play.
    std::vector<std::string> problems;
};

/// What one language's story lacks of the other's: knots, interface words and other globals, and the speakers and
/// portraits met from each start. `first` and `other` name the two in the messages.
std::vector<std::string> CompareLanguages(std::string_view first, const StoryWalk& firstWalk, std::string_view other,
                                          const StoryWalk& otherWalk);
