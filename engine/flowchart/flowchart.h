#pragma once

#include <map>
#include <span>

#include "engine/flowchart/flow_block.h"
#include "engine/flowchart/flow_variable.h"
#include "engine/scene/component.h"

/// A script in the scene: variables, and blocks of commands. See docs/flowcharts.md. Disabling it stops its blocks.
class Flowchart : public Component {
public:
    static void Describe(Schema<Flowchart>& schema);

    /// Sends the message to every enabled flowchart.
    static void BroadcastMessage(std::string_view message);
    /// Runs the block "on message " followed by the message, if there is one.
    void SendMessage(std::string_view message);

    FlowBlock* FindBlock(std::string_view name) const;
    /// As FlowBlock::Execute. An unknown name is logged.
    bool ExecuteBlock(std::string_view name);
    bool HasRunningBlocks() const;
    void StopAllBlocks();

    /// One more global, for a component whose OnLoaded knows of it. Throws ContentError.
    void DeclareGlobal(const std::string& name, const FlowValue& initial);
    /// Locals and globals, in the order declared.
    std::span<FlowVariable* const> Variables() const { return _declared; }
    FlowVariable* FindVariable(std::string_view name) const;
    /// An unknown name or another type is logged, and gives T's zero.
    template <class T>
    T GetVariable(std::string_view name) const {
        return std::get<T>(ValueLike(name, T{}));
    }
    /// An unknown name or another type is logged, and changes nothing.
    void SetVariable(std::string_view name, const FlowValue& value);

private:
    friend struct Codec<FlowBlocks>;
    friend struct Codec<FlowVariable*>;

    /// The flowchart whose fields are being read. Throws ContentError.
    static Flowchart& BeingRead(const ReadContext& context);
    /// A script may be read before the variables that it names, which are checked once everything is.
    FlowVariable& Mention(const std::string& name);
    void Declare(const Value& declarations, bool global);
    Value CurrentValues(bool global) const;
    FlowValue ValueLike(std::string_view name, FlowValue zero) const;
    void ReportMissing(std::string_view name, const FlowValue& like) const;

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    FlowBlocks blocks;

    std::map<std::string, FlowVariable, std::less<>> _variables;
    std::vector<FlowVariable*> _declared;
    RoutineHandle _pendingStart;
};
