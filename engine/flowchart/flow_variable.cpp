/*
 * Names flowchart values by type, reads and writes them as JSON, and decides which values a
 * variable takes. Values sit behind shared pointers, so every holder of a global sees a change
 * made through any of them.
 */
#include "engine/flowchart/flow_variable.h"

#include "engine/flowchart/flowchart.h"

REGISTER_SYSTEM(GlobalVariables, SystemOrder::Game);

std::string_view FlowTypeName(const FlowValue& value) {
    // The order must be that of FlowValue's alternatives, since index() picks the name.
    constexpr std::array<std::string_view, std::variant_size_v<FlowValue>> kNames = {"boolean", "integer", "float",
                                                                                     "string"};
    return kNames[value.index()];
}

void Codec<FlowValue>::Read(FlowValue& out, const Value& value, const ReadContext&) {
    if (value.IsBool()) {
        out = value.AsBool();
    } else if (value.IsInt()) {
        out = value.AsInt();
    } else if (value.IsString()) {
        out = value.AsString();
    } else {
        // A bare 2 was taken as an integer above; 2.5 and {"float": 2} both end here as floats.
        out = (value.Find("float") ? value["float"] : value).AsFloat();
    }
}

Value Codec<FlowValue>::Write(const FlowValue& value) {
    return std::visit([](const auto& held) { return Value(held); }, value);
}

bool FlowVariable::Accepts(const FlowValue& value) const {
    return value.index() == _value->index() || (GetIf<float>() && std::holds_alternative<int>(value));
}

bool FlowVariable::Set(FlowValue value) {
    if (!Accepts(value)) return false;
    // After Accepts, the types differ only when an integer meets a float variable, so the get
    // cannot throw: 3 is stored as 3.0.
    if (value.index() != _value->index()) value = static_cast<float>(std::get<int>(value));
    *_value = std::move(value);
    return true;
}

const FlowValue* GlobalVariables::Find(std::string_view name) const {
    const auto found = _values.find(name);
    return found == _values.end() ? nullptr : found->second.get();
}

std::shared_ptr<FlowValue> GlobalVariables::Declare(const std::string& name, const FlowValue& initial) {
    std::shared_ptr<FlowValue>& value = _values[name];
    if (!value) value = std::make_shared<FlowValue>(initial);
    // A new entry matches by construction. An existing one keeps its value, and `initial` then
    // serves only for this check.
    if (value->index() != initial.index()) {
        throw ContentError(fmt::format("the global \"{}\" is of type {} here, and {} elsewhere", name,
                                       FlowTypeName(initial), FlowTypeName(*value)));
    }
    return value;
}

void Codec<FlowVariable*>::Read(FlowVariable*& out, const Value& value, const ReadContext& context) {
    out = &Flowchart::BeingRead(context).Mention(value.AsString());
}
