#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/flowchart/flow_command.h"

/// A named list of commands that run in order. The blocks of a flowchart run side by side, each at most once at a time.
class FlowBlock : public Entity {
public:
    /// Throws ContentError.
    FlowBlock(Flowchart& flowchart, std::string name, const Value& script, const ReadContext& context);

    const std::string& Name() const { return _name; }
    Flowchart& GetFlowchart() const { return _flowchart; }

    /// Runs it up to the first command that waits. False if it is running already, or its flowchart is not enabled.
    bool Execute();
    /// Runs it at the end of the frame, from a routine of its own flowchart.
    void ExecuteAtEndOfFrame();
    bool IsRunning() const { return _starting || _routine.IsRunning(); }
    /// What a routine can wait for, after `Execute`.
    RoutineHandle Execution() const { return _routine; }
    void Stop();

private:
    friend class FlowCommand;
    friend class Flowchart;

    void Append(const Value& script, const ReadContext& context);
    void AppendCommand(const Value& written, const ReadContext& context);
    void NotifyLoaded();
    Routine Run();
    Routine ExecuteAfter(RoutineWait wait);
    void Enter(FlowCommand& command);
    std::string Locate(const FlowCommand& command) const;

    Flowchart& _flowchart;
    std::string _name;
    std::vector<std::unique_ptr<FlowCommand>> _commands;

    RoutineHandle _routine;
    bool _starting = false;  // the first commands run before there is a handle
    int _stops = 0;          // tells a run that one of its own commands has stopped it
    const FlowCommand* _current = nullptr;
    std::optional<size_t> _next;  // set when the current command continues
    std::optional<Routine> _awaited;
};

using FlowBlocks = std::vector<std::unique_ptr<FlowBlock>>;

template <>
struct Codec<FlowBlocks> {
    static void Read(FlowBlocks& out, const Value& value, const ReadContext& context);
    static Value Write(const FlowBlocks& blocks);
};
