/*
 * Lets a game play a story through a Machine: line by line, by choice, by path, or through
 * variables and functions. Calls that advance or change the story run inside Attempt, which renews
 * the step allowance, turns an Error into a call of onError, and then tells observers which
 * variables were edited. Plain queries read the machine's state and program directly. Paths and
 * values from the caller are checked before the machine gets them.
 */
#include "engine/ink/story.h"

#include <algorithm>
#include <cctype>

#include "engine/ink/machine.h"

namespace ink {
namespace {

/// The choices that the reader is shown.
std::vector<const OfferedChoice*> VisibleChoices(Machine& machine) {
    std::vector<const OfferedChoice*> visible;
    // Nothing is on offer while there is still text to play.
    if (machine.CanContinue()) return visible;
    for (const OfferedChoice& choice : machine.GetState().flow.choices) {
        // The pointers lead into the flow's own choices and hold only until those change.
        if (!choice.isFallback) visible.push_back(&choice);
    }
    return visible;
}

std::optional<DivertTarget> FindPlace(const Program& program, std::string_view path) {
    // An empty path names no place here, whatever Find would make of it, so HasPath("") is false.
    if (path.empty()) return std::nullopt;
    return program.Find(path);
}

/// The machine trusts the addresses and names inside its values, so the caller's are checked on the way in.
void CheckValue(const Program& program, const Value& value) {
    const auto* target = std::get_if<DivertTarget>(&value);
    // Address 0 is the root's own Enter, so the first place a target may name is 1. A container of
    // kNone is allowed, since a target can be a single instruction inside one.
    const bool isForeign = target && (target->address <= 0 || target->address >= std::ssize(program.code) ||
                                      target->container < kNone || target->container >= std::ssize(program.containers));
    if (isForeign || std::holds_alternative<Reference>(value) || std::holds_alternative<ChoiceTag>(value)) {
        throw Error("this {} is not the story's own", TypeName(value));
    }
}

}  // namespace

std::unique_ptr<Story> Story::Load(std::string_view json, StoryOptions options) {
    try {
        auto machine = std::make_unique<Machine>(Program::Parse(json), options.seed);
        // The allowance is set before DeclareGlobals, just as Attempt sets it before the work of
        // each later call.
        machine->AllowSteps(options.stepLimit);
        machine->DeclareGlobals();
        // The options are moved from only in this last step, so the handler below still finds
        // onError in place.
        return std::unique_ptr<Story>(new Story(std::move(machine), std::move(options)));
    } catch (const Error& error) {
        if (options.onError) options.onError(error.what());
        return nullptr;
    }
}

Story::Story(std::unique_ptr<Machine> machine, StoryOptions options)
    : _machine(std::move(machine)), _options(std::move(options)) {}

// Defined here, where Machine is a complete type, as unique_ptr requires in order to delete it.
Story::~Story() = default;

/// Runs the work of one public call. An observer may destroy the story, so no caller touches it afterwards.
template <class Action>
bool Story::Attempt(Action action) {
    bool succeeded = true;
    _machine->AllowSteps(_options.stepLimit);
    try {
        action();
    } catch (const Error& error) {
        succeeded = false;
        if (_options.onError) _options.onError(error.what());
    }
    // This runs after a failure too, since variables may have been edited before it. The list is
    // finished and the journal emptied before the first observer is called, so an observer that
    // sets a variable starts a nested Attempt that reports only its own change.
    for (const Notification& due : TakeNotifications()) due.observer(due.name, due.value);
    return succeeded;
}

std::vector<Story::Notification> Story::TakeNotifications() {
    auto& globals = _machine->GetState().globals;
    std::vector<Notification> notifications;
    // Each edited variable is listed once and reported with its final value: going from 1 to 2 to
    // 3 within one call gives a single notification with 3. The journal records edits and not
    // differences, so an edit that leaves the value equal counts as well.
    for (const int name : globals.Changed()) {
        const std::optional<Value>& now = globals[name];
        if (!now) continue;
        for (const Observation& observation : _observations) {
            if (observation.name != name) continue;
            notifications.push_back({observation.observer, _machine->GetProgram().names[name], *now});
        }
    }
    globals.ForgetChanges();
    return notifications;
}

bool Story::CanContinue() const { return _machine->CanContinue(); }

std::string Story::Continue() {
    std::string text;
    Attempt([&] {
        if (!CanContinue()) throw Error("the story cannot continue");
        _machine->PlayLine(text);
    });
    // Returned whether or not the attempt succeeded, and a local, so it survives an observer that
    // destroys the story.
    return text;
}

std::string Story::ContinueMaximally() {
    std::string text;
    Attempt([&] { _machine->PlayAllLines(text); });
    return text;
}

std::string Story::CurrentText() const { return _machine->GetState().flow.output.Text(); }

std::vector<std::string> Story::CurrentTags() const { return _machine->GetState().flow.output.Tags(); }

std::vector<Choice> Story::CurrentChoices() const {
    const Program& program = _machine->GetProgram();
    std::vector<Choice> choices;
    for (const OfferedChoice* choice : VisibleChoices(*_machine)) {
        // The index counts visible choices only: with a fallback followed by two ordinary choices,
        // the first ordinary one is 0. Choose builds the same list, so the numbers agree until the
        // story moves on.
        const int index = static_cast<int>(choices.size());
        choices.push_back({index, choice->text, choice->tags, program.PathOf(program.code[choice->address].target)});
    }
    return choices;
}

bool Story::Choose(int index) {
    return Attempt([&] {
        const auto choices = VisibleChoices(*_machine);
        if (index < 0 || index >= std::ssize(choices)) {
            throw Error("there is no choice {}: {} are on offer", index, choices.size());
        }
        _machine->TakeChoice(*choices[index]);
    });
}

bool Story::ChoosePath(std::string_view path, std::span<const Value> arguments) {
    return Attempt([&] {
        const auto target = FindPlace(_machine->GetProgram(), path);
        if (!target) throw Error("the story has no '{}'", path);
        // Every argument is checked before Restart, so one bad value leaves the story where it
        // stood.
        for (const Value& argument : arguments) CheckValue(_machine->GetProgram(), argument);
        _machine->Restart(*target, arguments);
    });
}

bool Story::HasPath(std::string_view path) const { return FindPlace(_machine->GetProgram(), path).has_value(); }

std::vector<std::string> Story::KnotPaths() const {
    const Program& program = _machine->GetProgram();
    // What the compiler names by itself, such as "c-0", "g-1" or "global decl", is no identifier.
    const auto isIdentifier = [](std::string_view name) {
        // The cast matters because isdigit is undefined for a negative char, which a byte of UTF-8
        // may be.
        return !name.empty() && !std::isdigit(static_cast<unsigned char>(name.front())) &&
               std::ranges::all_of(name, [](char c) {
                   const auto byte = static_cast<unsigned char>(c);
                   // Bytes from 0x80 up belong to non-ASCII characters in UTF-8, so names with
                   // accented or non-Latin letters count as identifiers.
                   return c == '_' || byte >= 0x80 || std::isalnum(byte);
               });
    };
    std::vector<std::string> paths;
    // Goes two levels deep, knots and their stitches, in the sorted order of the maps.
    for (const auto& [knot, container] : program.containers[Program::kRoot].children) {
        if (!isIdentifier(knot)) continue;
        paths.push_back(knot);
        for (const auto& [stitch, unused] : program.containers[container].children) {
            if (isIdentifier(stitch)) paths.push_back(knot + '.' + stitch);
        }
    }
    return paths;
}

std::string Story::CurrentPath() const {
    if (!CanContinue()) return {};
    // The place is that of the innermost frame of the last thread.
    return _machine->GetProgram().PathOfAddress(_machine->GetState().flow.threads.back().back().next);
}

std::optional<Story::FunctionResult> Story::EvaluateFunction(std::string_view name, std::span<const Value> arguments) {
    FunctionResult result;
    const bool succeeded = Attempt([&] {
        const auto function = FindPlace(_machine->GetProgram(), name);
        if (!function) throw Error("the story has no function '{}'", name);
        for (const Value& argument : arguments) CheckValue(_machine->GetProgram(), argument);
        result.value = _machine->EvaluateAside(*function, arguments, result.text);
    });
    // Text gathered before an error is dropped here, unlike in Continue.
    if (!succeeded) return std::nullopt;
    return result;
}

const Value* Story::FindVariable(std::string_view name) const {
    const int number = _machine->GetProgram().FindName(name);
    if (number == kNone) return nullptr;
    const std::optional<Value>& global = _machine->GetState().globals[number];
    // Points into the story's own table, so it should not be kept across a call that may change or
    // reload variables. A name used only for temporaries has a number but no value, and gives
    // null.
    return global ? &*global : nullptr;
}

std::vector<std::string> Story::VariableNames() const {
    std::vector<std::string> names = _machine->GetProgram().names;
    std::erase_if(names, [this](const std::string& name) { return !FindVariable(name); });
    return names;
}

int Story::RequireGlobal(std::string_view name) const {
    // Throws, so it must be called from within an Attempt.
    if (!FindVariable(name)) throw Error("the story has no variable '{}'", name);
    return _machine->GetProgram().FindName(name);
}

bool Story::SetVariable(std::string_view name, Value value) {
    return Attempt([&] {
        const int global = RequireGlobal(name);
        CheckValue(_machine->GetProgram(), value);
        _machine->SetGlobal(global, std::move(value));
    });
}

std::optional<ListItem> Story::FindListItem(const List& list, std::string_view itemName) const {
    const ListDeclarations& lists = _machine->GetProgram().lists;
    for (const std::string& origin : list.Origins()) {
        // The list's own origins are tried first, so that an item name shared by several lists
        // resolves to the one this list draws on. For the origin "mood" and the item "calm" that
        // means "mood.calm", and only then plain "calm".
        if (const ListItem* item = lists.FindByName(fmt::format("{}.{}", origin, itemName))) return *item;
    }
    if (const ListItem* item = lists.FindByName(itemName)) return *item;
    return std::nullopt;
}

bool Story::ObserveVariable(std::string_view name, Observer observer) {
    // The name is resolved to its number once, and TakeNotifications compares numbers. If there is
    // no such variable, nothing is added.
    return Attempt([&] { _observations.push_back({RequireGlobal(name), std::move(observer)}); });
}

std::string Story::SaveState() const { return ink::SaveState(_machine->GetState(), _machine->GetProgram()); }

bool Story::LoadState(std::string_view json) {
    // Each global that the save restores counts as edited, so its observers are called after a
    // load even if the value is the same.
    return Attempt([&] { ink::LoadState(json, _machine->GetProgram(), _machine->GetState()); });
}

}  // namespace ink
