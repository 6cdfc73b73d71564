#pragma once

#include <span>

#include "engine/scene/schema.h"

class FlowBlock;
class Flowchart;

/// One step of a script. A subclass lists its fields in `Describe`, the one that scripts write most often first,
/// overrides `OnEnter`, and says REGISTER_COMMAND in its source file. See docs/flowcharts.md.
class FlowCommand : public Entity {
public:
    static void Describe(Schema<FlowCommand>&) {}

    const TypeInfo& Type() const { return *_type; }
    Flowchart& GetFlowchart() const;

    /// What this command will do, in a few words. Messages about the command quote it.
    virtual std::string GetSummary() const { return {}; }
    /// For a tool that shows scripts.
    virtual Color GetButtonColor() const { return {0.8f, 0.8f, 0.8f, 1.0f}; }

    /// Lets the block go on: as soon as `OnEnter` returns, or within a frame if it is called later. It does nothing
    /// unless the block is waiting for this command.
    void Continue() { ContinueAt(_index + 1); }

protected:
    /// The block has reached the command, and waits until it is continued. If this throws, the failure is logged and
    /// the block goes on.
    virtual void OnEnter() = 0;
    /// The whole scene has been read. The place to throw ContentError.
    virtual void OnLoaded() {}

    /// For `OnEnter`: the block runs the routine as a part of itself, and goes on when it ends.
    void ContinueAfter(Routine routine);
    /// Runs the routine beside the block, for as long as the flowchart's object is active.
    RoutineHandle StartRoutine(Routine routine);

    /// Goes on with the block's command of that index.
    void ContinueAt(size_t index);
    size_t Index() const { return _index; }

private:
    friend class FlowBlock;

    const TypeInfo* _type = nullptr;
    FlowBlock* _block = nullptr;
    size_t _index = 0;
};

/// How a command is presented to those who write scripts: `corvane-content commands` prints these.
struct CommandEntry {
    const TypeInfo& (*type)();
    std::string_view category;
    std::string_view menuName;
    std::string_view help;

    static bool Add(CommandEntry entry);
    /// By category, then by menu name.
    static std::span<const CommandEntry> All();
};

#define REGISTER_COMMAND(Type, category, menuName, help) \
    REGISTER_TYPE(FlowCommand, Type);                    \
    CORVANE_AT_STARTUP(CommandEntry::Add({&TypeOf<Type>, category, menuName, help}))
