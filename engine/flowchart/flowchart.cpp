/*
 * Keeps the variables of a flowchart, and finds, starts and stops its blocks by name. While a
 * scene is read, commands and declarations meet in `_variables`: Mention makes the entry for a
 * name, and Declare gives it a value. OnLoaded then refuses names that were left without a value,
 * ties the globals to their shared values, and only after that tells the blocks. From then on
 * messages and enabling start blocks, and disabling stops them.
 */
#include "engine/flowchart/flowchart.h"

namespace {

constexpr std::string_view kEnableBlock = "on enable";
constexpr std::string_view kMessagePrefix = "on message ";

struct FlowchartMessages : Service<FlowchartMessages> {
    Event<std::string_view> onBroadcast;
};

}  // namespace

REGISTER_SYSTEM(FlowchartMessages, SystemOrder::Game);
REGISTER_COMPONENT(Flowchart);

void Flowchart::Describe(Schema<Flowchart>& schema) {
    schema.ExecutionOrder(kEngineOrder);
    // The lambdas capture `global` by value, because they are called after the loop variable is
    // gone.
    for (const bool global : {false, true}) {
        schema.Property(
            global ? "globals" : "variables", [global](Flowchart& self) { return self.CurrentValues(global); },
            [global](Flowchart& self, const Value& declarations) { self.Declare(declarations, global); });
    }
    schema.Field("blocks", &Flowchart::blocks);
    schema.Status("running", &Flowchart::HasRunningBlocks);
    schema.Operation("ExecuteBlock", &Flowchart::ExecuteBlock);
    schema.Operation("SendMessage", &Flowchart::SendMessage);
    schema.Operation("StopAllBlocks", &Flowchart::StopAllBlocks);
    schema.Operation("SetVariable", &Flowchart::SetVariable);
}

void Flowchart::BroadcastMessage(std::string_view message) { FlowchartMessages::Get().onBroadcast.Raise(message); }

void Flowchart::SendMessage(std::string_view message) {
    // The message "open" runs the block "on message open". A flowchart without such a block
    // ignores the message, and the result of Execute is dropped.
    if (FlowBlock* block = FindBlock(fmt::format("{}{}", kMessagePrefix, message))) block->Execute();
}

FlowBlock* Flowchart::FindBlock(std::string_view name) const {
    // If two blocks share a name, the first is found.
    const auto found = std::ranges::find(blocks, name, &FlowBlock::Name);
    return found == blocks.end() ? nullptr : found->get();
}

bool Flowchart::ExecuteBlock(std::string_view name) {
    FlowBlock* block = FindBlock(name);
    if (!block) LogError(fmt::format("there is no block \"{}\"", name));
    return block && block->Execute();
}

bool Flowchart::HasRunningBlocks() const {
    // The frame between enabling and the start of "on enable" counts as running too.
    return _pendingStart.IsRunning() || std::ranges::any_of(blocks, &FlowBlock::IsRunning);
}

void Flowchart::StopAllBlocks() {
    // Without this, "on enable" could still start in the frame after everything was stopped.
    _pendingStart.Stop();
    for (const auto& block : blocks) block->Stop();
}

FlowVariable* Flowchart::FindVariable(std::string_view name) const {
    // The search goes through `_declared` and not `_variables`, where a name that was only
    // mentioned may have no value to read yet.
    const auto found = std::ranges::find(_declared, name, &FlowVariable::Name);
    return found == _declared.end() ? nullptr : *found;
}

FlowValue Flowchart::ValueLike(std::string_view name, FlowValue zero) const {
    const FlowVariable* variable = FindVariable(name);
    // Reading wants the exact type, though Set takes an integer for a float. Both returns have the
    // type of `zero`, so the std::get in GetVariable cannot throw.
    if (variable && variable->Get().index() == zero.index()) return variable->Get();
    ReportMissing(name, zero);
    return zero;
}

void Flowchart::SetVariable(std::string_view name, const FlowValue& value) {
    FlowVariable* variable = FindVariable(name);
    if (!variable || !variable->Set(value)) ReportMissing(name, value);
}

void Flowchart::ReportMissing(std::string_view name, const FlowValue& like) const {
    LogError(fmt::format("there is no {} variable \"{}\"", FlowTypeName(like), name));
}

Flowchart& Flowchart::BeingRead(const ReadContext& context) {
    // With no object at hand the list stays empty, and the check below fails as it does for an
    // object with none or two.
    const std::vector<Flowchart*> found = context.self ? context.self->GetAll<Flowchart>() : std::vector<Flowchart*>();
    Require(found.size() == 1, "a script belongs to an object with exactly one Flowchart");
    return *found.front();
}

// A known name gives its existing entry. Map nodes never move, so the pointers held in `_declared`
// and in commands stay valid as names are added.
FlowVariable& Flowchart::Mention(const std::string& name) { return _variables.try_emplace(name, name).first->second; }

void Flowchart::Declare(const Value& declarations, bool global) {
    for (const auto& [name, initial] : declarations.AsObject()) {
        FlowVariable& variable = Mention(name);
        // Locals and globals share one set of names, so a name in both is refused as well.
        Require(!variable._value, fmt::format("\"{}\" is declared twice", name));
        // A global also starts with a value of its own, which OnLoaded or DeclareGlobal replaces
        // with the shared one.
        variable._value = std::make_shared<FlowValue>(FromValue<FlowValue>(initial));
        variable._global = global;
        _declared.push_back(&variable);
    }
}

void Flowchart::DeclareGlobal(const std::string& name, const FlowValue& initial) {
    Declare(Value::Members{{name, ToValue(initial)}}, /*global=*/true);
    Mention(name)._value = GlobalVariables::Get().Declare(name, initial);
}

Value Flowchart::CurrentValues(bool global) const {
    Value::Members values;
    for (const FlowVariable* variable : _declared) {
        // These are the values of this moment, not the ones first declared.
        if (variable->IsGlobal() == global) values.emplace_back(variable->Name(), ToValue(variable->Get()));
    }
    return values;
}

void Flowchart::OnLoaded() {
    for (auto& [name, variable] : _variables) {
        Require(variable._value != nullptr, fmt::format("the variable \"{}\" is not declared", name));
        // The shared value wins over the one declared here: if another flowchart has raised a
        // global from 0 to 5, this one sees 5 from the start.
        if (variable._global) variable._value = GlobalVariables::Get().Declare(name, variable.Get());
    }
    for (const auto& block : blocks) {
        const std::string& name = block->Name();
        // Names that begin with "on " are reserved, so a misspelt "on enabel" fails at load
        // instead of never running.
        Require(!name.starts_with("on ") || name == kEnableBlock || name.starts_with(kMessagePrefix),
                fmt::format("\"{}\" is neither \"{}\" nor \"{}...\"", name, kEnableBlock, kMessagePrefix));
        block->NotifyLoaded();
    }
}

void Flowchart::OnEnable() {
    FlowchartMessages::Get().onBroadcast.AddWhileEnabled(this, &Flowchart::SendMessage);
    // A frame later, so that everything activated along with the flowchart has woken and started.
    if (FlowBlock* block = FindBlock(kEnableBlock)) Restart(_pendingStart, block->ExecuteAfter(NextFrame()));
}

void Flowchart::OnDisable() { StopAllBlocks(); }
