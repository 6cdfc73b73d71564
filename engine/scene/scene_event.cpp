/*
 * Resolves a call written in content to its target and member while loading, and runs it later. If
 * the argument is known by then, the call is bound once; otherwise Run binds it afresh to each
 * event's value.
 */
#include "engine/scene/scene_event.h"

#include "engine/scene/component.h"

SceneCall::SceneCall(const Value& call, const ReadContext& context, const Value& sample) : _source(call) {
    if (!call.IsList() || call.AsList().size() < 2 || call.AsList().size() > 3) {
        throw ContentError(fmt::format("expected [object, operation, argument], found {:.60}", call.Dump()));
    }
    const Value::List& parts = call.AsList();
    try {
        SceneObject* object = context.FindObject(parts[0].AsString());
        // The call stays without a target, and Run then does nothing.
        if (!object) return;
        const SceneObject::Member member = object->FindMember(parts[1].AsString());
        _target = member.owner;
        _type = member.type;
        _member = member.name;

        const OperationInfo* operation = _type->FindOperation(_member);
        // With two parts, a field or an operation with parameters waits for the event's value; an
        // operation without parameters is bound now.
        const bool takesEventArgument = parts.size() == 2 && (!operation || operation->parameterCount > 0);
        const Value& argument = parts.size() == 3 ? parts[2] : takesEventArgument ? sample : Value();
        BoundCall bound = _type->Bind(_member, argument, context);
        // A binding to the sample is dropped: it served to bring out errors at load.
        if (!takesEventArgument) _bound = std::move(bound);
    } catch (const ContentError& error) {
        detail::RethrowAt(error, call.Dump());
    }
}

void SceneCall::Run(const Value& eventArgument) const {
    if (!_target) return;
    try {
        if (_bound) {
            _bound(*_target);
        } else {
            _type->Bind(_member, eventArgument, {})(*_target);
        }
    } catch (const std::exception& error) {
        Log::Error("{}: {}", _source.Dump(), error.what());
    }
}
