#pragma once

#include "engine/flowchart/flow_command.h"

/// If, Else If, Else, While or End: a command that decides where its block goes on.
class ClauseCommand : public FlowCommand {
public:
    /// Joins each clause of a block to the one that follows it. Throws ContentError if they do not nest.
    static void Link(std::span<const std::unique_ptr<FlowCommand>> commands);

protected:
    enum class Role { If, ElseIf, Else, While, End };

    explicit ClauseCommand(Role role) : _role(role) {}

    /// Whether the commands after this clause are to run.
    virtual bool EvaluateCondition() { return true; }

private:
    void OnEnter() final;
    bool MayFollow(const ClauseCommand& previous) const;

    Role _role;
    ClauseCommand* _following = nullptr;
    const ClauseCommand* _loop = nullptr;  // the While that an End goes back to
};

/// The base of an If with a test of its own: override `EvaluateCondition`. Else If, Else and End follow it as usual.
class ConditionCommand : public ClauseCommand {
protected:
    ConditionCommand() : ClauseCommand(Role::If) {}

    bool EvaluateCondition() override = 0;
};
