#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ink/value.h"

namespace ink {

class Machine;

struct Choice {
    int index = 0;
    std::string text;
    std::vector<std::string> tags;
    std::string targetPath;
};

struct StoryOptions {
    /// Receives every error, of loading and of play.
    std::function<void(const std::string& message)> onError;
    /// Decides shuffles, RANDOM and LIST_RANDOM until the story calls SEED_RANDOM.
    int seed = 0;
    /// A call that runs more instructions than this is taken to be in an endless loop.
    int stepLimit = 5'000'000;
};

/// A compiled ink story (JSON, format 21) being played.
///
/// Nothing here throws. A call that is refused reports to `onError` and changes nothing. An error in the story itself
/// is reported too and ends the flow as `-> END` would; variables stay, and `ChoosePath` starts it again.
class Story {
public:
    using Observer = std::function<void(const std::string& name, const Value& value)>;

    /// Null when the text is not a story.
    static std::unique_ptr<Story> Load(std::string_view json, StoryOptions options = {});
    ~Story();

    bool CanContinue() const;
    /// Plays one line and returns it, with its newline.
    std::string Continue();
    /// Plays up to the next choices or the end and returns all the text.
    std::string ContinueMaximally();
    /// The line last played.
    std::string CurrentText() const;
    std::vector<std::string> CurrentTags() const;

    /// Empty while the story can continue.
    std::vector<Choice> CurrentChoices() const;
    bool Choose(int index);

    /// Moves to "knot" or "knot.stitch", leaving all tunnels, threads and choices behind.
    bool ChoosePath(std::string_view path, std::span<const Value> arguments = {});
    bool HasPath(std::string_view path) const;
    /// Every knot and function by its name, and every stitch as "knot.stitch". Each knot comes before its stitches, in
    /// the order of their names.
    std::vector<std::string> KnotPaths() const;
    /// Where the story will go on, such as "knot.stitch.4"; empty when it cannot continue.
    std::string CurrentPath() const;

    struct FunctionResult {
        Value value;
        std::string text;
    };
    /// Runs a function aside: the story's place, line and choices stay as they are, even if it fails.
    std::optional<FunctionResult> EvaluateFunction(std::string_view name, std::span<const Value> arguments = {});

    /// Null when there is no such global, which is not an error. Valid until the story is next changed.
    const Value* FindVariable(std::string_view name) const;
    std::vector<std::string> VariableNames() const;
    bool SetVariable(std::string_view name, Value value);
    /// The item of that name in the declarations that `list` draws on, or else in any declaration.
    std::optional<ListItem> FindListItem(const List& list, std::string_view itemName) const;
    /// The observer is told at the end of each call that assigned the variable, so it is free to use the story.
    bool ObserveVariable(std::string_view name, Observer observer);

    std::string SaveState() const;
    bool LoadState(std::string_view json);

private:
    struct Observation {
        int name;
        Observer observer;
    };

    struct Notification {
        Observer observer;
        std::string name;
        Value value;
    };

    Story(std::unique_ptr<Machine> machine, StoryOptions options);

    template <class Action>
    bool Attempt(Action action);

    std::vector<Notification> TakeNotifications();
    int RequireGlobal(std::string_view name) const;

    std::unique_ptr<Machine> _machine;
    StoryOptions _options;
    std::vector<Observation> _observations;
};

}  // namespace ink
