/*
 * Builds blocks from scripts and runs them as routines. The constructor flattens the script into
 * commands and links the clauses; NotifyLoaded later lets each command check itself. Execute
 * starts Run, which enters one command at a time and waits until that command sets the index to go
 * on with, directly or after a routine it handed over. The current command, the next index and the
 * awaited routine are shared with FlowCommand, whose calls are ignored unless it is the current
 * one. Stop clears this state and raises a count by which a run still on the stack knows to leave.
 */
#include "engine/flowchart/flow_block.h"

#include "engine/flowchart/clause_commands.h"
#include "engine/flowchart/flowchart.h"

namespace {

// Catches a loop that never waits, which would otherwise hang the game within a frame.
constexpr int kMostCommandsInAFrame = 100'000;

/// A script may leave off the "Command" that ends a type's name.
const TypeRegistry::Entry& UseCommandType(const std::string& name) {
    // "If" is looked up as "IfCommand". A name with no such longer form is used as written.
    const std::string longName = name + "Command";
    const bool isShort = std::ranges::any_of(CommandEntry::All(),
                                             [&](const CommandEntry& entry) { return entry.type().name == longName; });
    return TypeRegistry::Use(TypeName<FlowCommand>(), isShort ? longName : name);
}

/// In {"Type": x, "field": y}, x is the value of the type's first field, or an object of its fields.
Value FieldsOf(const Value::Members& written, const TypeInfo& type) {
    // The caller has made sure that there is a first member.
    const Value& first = written.front().second;
    Value fields = first.IsObject() ? first : Value::Members();
    // {"If": "seen"} becomes {"condition": "seen"}. A null, which is what a bare command name
    // turns into, sets no field.
    if (!first.IsObject() && !first.IsNull()) {
        if (type.fields.empty()) throw ContentError("takes no value");
        fields.Edit(type.fields.front()->name) = first;
    }
    // Members after the first are fields by name, and replace one of the same name set above.
    for (const auto& [name, value] : std::span(written).subspan(1)) fields.Edit(name) = value;
    return fields;
}

}  // namespace

FlowBlock::FlowBlock(Flowchart& flowchart, std::string name, const Value& script, const ReadContext& context)
    : _flowchart(flowchart), _name(std::move(name)) {
    try {
        Append(script, context);
        // Linking needs the complete list, since a clause refers to later ones.
        ClauseCommand::Link(_commands);
    } catch (const ContentError& error) {
        detail::RethrowAt(error, _name);
    }
}

/// Lists within the list and nulls let a prefab put a parameter in the middle of a script.
void FlowBlock::Append(const Value& script, const ReadContext& context) {
    if (script.IsList()) {
        for (const Value& part : script.AsList()) Append(part, context);
    } else if (!script.IsNull()) {
        try {
            // A bare string such as "Else" is short for {"Else": null}.
            AppendCommand(script.IsString() ? Value::Members{{script.AsString(), {}}} : script, context);
        } catch (const ContentError& error) {
            detail::RethrowAt(error, fmt::format("{:.80}", script.Dump()));
        }
    }
}

void FlowBlock::AppendCommand(const Value& written, const ReadContext& context) {
    const Value::Members& members = written.AsObject();
    if (members.empty()) throw ContentError("names no command");
    const TypeRegistry::Entry& entry = UseCommandType(members.front().first);

    // The type was looked up among those registered for FlowCommand, which is what makes the
    // downcast valid.
    std::unique_ptr<FlowCommand> command(static_cast<FlowCommand*>(entry.create().release()));
    command->_type = &entry.type();
    command->_block = this;
    // The position it is about to get at the end of the list. Continue and ContinueAt count on the
    // two being equal.
    command->_index = _commands.size();
    entry.type().Read(*command, FieldsOf(members, entry.type()), context);
    _commands.push_back(std::move(command));
}

void FlowBlock::NotifyLoaded() {
    for (const auto& command : _commands) {
        try {
            command->OnLoaded();
        } catch (const ContentError& error) {
            detail::RethrowAt(error, Locate(*command));
        }
    }
}

// True means that it was started; it may already have finished by then. While the first commands
// run, _starting makes a nested Execute return false.
bool FlowBlock::Execute() {
    if (IsRunning() || !_flowchart.IsLive()) return false;
    _starting = true;
    _flowchart.Restart(_routine, Run());
    _starting = false;
    return true;
}

void FlowBlock::ExecuteAtEndOfFrame() { _flowchart.StartRoutine(ExecuteAfter(EndOfFrame())); }

// Execute checks again after the wait, so nothing happens if the block has been started or its
// flowchart disabled in the meantime.
Routine FlowBlock::ExecuteAfter(RoutineWait wait) {
    co_await wait;
    Execute();
}

void FlowBlock::Stop() {
    // A command may stop its own block from OnEnter, with Run still on the stack. Run compares
    // this count with the one it began with.
    ++_stops;
    _starting = false;
    // From here on, a late Continue from the command that was waiting has no effect.
    _current = nullptr;
    _awaited.reset();
    _routine.Stop();
}

Routine FlowBlock::Run() {
    const int stops = _stops;
    uint64_t frame = Time::Frame();
    int enteredThisFrame = 0;

    for (size_t index = 0; index < _commands.size(); index = *_next) {
        // The count starts afresh once a wait has carried the run into another frame.
        if (std::exchange(frame, Time::Frame()) != Time::Frame()) enteredThisFrame = 0;
        if (++enteredThisFrame > kMostCommandsInAFrame) {
            _flowchart.LogError(fmt::format("{}: loops without ever waiting", _name));
            break;
        }
        Enter(*_commands[index]);
        // After a stop, _next and _awaited no longer belong to this run and must not be touched.
        if (stops != _stops) co_return;
        // The routine is moved out first, so the next command finds the member empty.
        // ContinueAfter has already set _next, so the block goes on when the routine ends.
        if (_awaited) co_await *std::exchange(_awaited, std::nullopt);
        if (stops != _stops) co_return;
        // Never from inside the callback that continued the command: its sender may still have work to finish.
        while (!_next) co_await NextFrame();
    }
    _current = nullptr;
}

void FlowBlock::Enter(FlowCommand& command) {
    // Both must be set before OnEnter, which may call Continue at once.
    _current = &command;
    _next.reset();
    try {
        command.OnEnter();
    } catch (const std::exception& error) {
        _flowchart.LogError(fmt::format("{}: {}", Locate(command), error.what()));
        // Skips the failed command, as the block would otherwise wait for it forever. If the
        // command stopped the block before it threw, this does nothing.
        command.Continue();
    }
}

std::string FlowBlock::Locate(const FlowCommand& command) const {
    // Counts from 1 for the reader: index 2 is reported as command 3.
    return fmt::format("{}: command {}, {} ({})", _name, command._index + 1, command.Type().name, command.GetSummary());
}

void Codec<FlowBlocks>::Read(FlowBlocks& out, const Value& value, const ReadContext& context) {
    if (!out.empty()) throw ContentError("cannot be replaced");
    for (const auto& [name, script] : value.AsObject()) {
        // Commands point back to their block, so blocks are held by pointer and keep their address
        // as the list grows.
        out.push_back(std::make_unique<FlowBlock>(Flowchart::BeingRead(context), name, script, context));
    }
}

// A block keeps its commands and not the script they came from, so the names are all that is
// written.
Value Codec<FlowBlocks>::Write(const FlowBlocks& blocks) {
    Value::List names;
    for (const auto& block : blocks) names.emplace_back(block->Name());
    return names;
}
