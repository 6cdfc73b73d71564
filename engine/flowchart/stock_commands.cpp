/*
 * Defines the commands for waiting, calling a block, setting a variable and switching an object.
 * Each describes its fields in a schema, tries or looks up in OnLoaded what it will need, and acts
 * in OnEnter. There it passes control on with Continue, or with ContinueAfter when something has
 * to finish first.
 */
#include "engine/flowchart/flow_expression.h"
#include "engine/flowchart/flowchart.h"

namespace {

// `awaited` is taken by value, so the coroutine keeps its own copy for as long as it is suspended.
template <class Awaited>
Routine WaitFor(Awaited awaited) {
    co_await awaited;
}

class WaitCommand : public FlowCommand {
public:
    static void Describe(Schema<WaitCommand>& schema) { schema.Field("duration", &WaitCommand::duration); }

private:
    // The result is dropped: the call is made for its exception. An integer variable is refused as
    // well, since FlowData<float> reads only floats.
    void OnLoaded() override { duration.Get(); }
    void OnEnter() override { ContinueAfter(WaitFor(Seconds(duration.Get()))); }

    FlowData<float> duration{1.0f};  // scaled seconds
};

class SetVariableCommand : public FlowCommand {
public:
    static void Describe(Schema<SetVariableCommand>& schema) {
        schema.Field("assignment", &SetVariableCommand::assignment).Required();
    }

    std::string GetSummary() const override { return assignment.Text(); }

private:
    // Nothing is assigned yet; that is left to Apply when the command is entered.
    void OnLoaded() override { assignment.Result(); }

    void OnEnter() override {
        assignment.Apply();
        Continue();
    }

    FlowAssignment assignment;
};

class SetActiveCommand : public FlowCommand {
public:
    static void Describe(Schema<SetActiveCommand>& schema) {
        schema.Field("target", &SetActiveCommand::target).Required();
        schema.Field("active", &SetActiveCommand::active);
    }

    std::string GetSummary() const override { return target ? target->Name() : "null"; }

private:
    void OnLoaded() override { active.Get(); }

    void OnEnter() override {
        target->SetActive(active.Get());
        Continue();
    }

    Ref<SceneObject> target;
    FlowData<bool> active{true};
};

class CallCommand : public FlowCommand {
public:
    static void Describe(Schema<CallCommand>& schema) {
        schema.Field("block", &CallCommand::block).Required();
        schema.Field("flowchart", &CallCommand::flowchart);
        schema.Field("wait", &CallCommand::wait);
    }

    std::string GetSummary() const override { return block; }

private:
    void OnLoaded() override {
        // The block is looked up once, at load, so a wrong name shows up before the command is
        // ever run.
        _target = (flowchart ? *flowchart : GetFlowchart()).FindBlock(block);
        if (!_target) throw ContentError("there is no such block");
    }

    void OnEnter() override {
        // A refusal must be an error here, or the wait below would be for a run that this command
        // did not start.
        if (!_target->Execute()) throw ContentError("the block is running already, or its flowchart is not enabled");
        if (wait) {
            ContinueAfter(WaitFor(_target->Execution()));
        } else {
            // The called block and this one now go on side by side.
            Continue();
        }
    }

    std::string block;
    Ref<Flowchart> flowchart;  // the command's own when empty
    bool wait = true;

    Ref<FlowBlock> _target;
};

}  // namespace

REGISTER_COMMAND(WaitCommand, "Flow", "Wait", "Waits for that many seconds of game time; 0 waits one frame.");
REGISTER_COMMAND(CallCommand, "Flow", "Call", "Runs another block, and waits for it unless told not to.");
REGISTER_COMMAND(SetVariableCommand, "Variable", "Set Variable", "Sets a variable, adds to it or takes from it.");
REGISTER_COMMAND(SetActiveCommand, "Scene", "Set Active", "Switches an object on or off.");
