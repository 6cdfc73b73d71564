#pragma once

#include "engine/scene/codec.h"
#include "engine/scene/event.h"

/// One call that content binds: ["Object", "Component.Operation", argument]. In place of an operation it may name a
/// field to set, and without "Component." it means the object itself: ["Lamp", "SetActive", false].
class SceneCall {
public:
    /// `sample` is a value of the kind that the event carries, or null. An operation that needs an argument and is
    /// given none gets the event's. Throws ContentError.
    SceneCall(const Value& call, const ReadContext& context, const Value& sample = {});

    /// Does nothing if the target is gone.
    void Run(const Value& eventArgument = {}) const;
    const Value& Source() const { return _source; }

private:
    Value _source;
    Ref<Entity> _target;
    const TypeInfo* _type = nullptr;
    std::string _member;
    BoundCall _bound;  // empty if the event's argument is needed
};

/// An event that content wires, as a list of SceneCalls. Code can add handlers too, which run after them.
template <class... Args>
class SceneEvent : public Event<Args...> {
    static_assert(sizeof...(Args) <= 1);

public:
    void Raise(Args... args) const {
        for (const SceneCall& call : _calls) call.Run(ToValue(args)...);
        Event<Args...>::Raise(args...);
    }

private:
    friend struct Codec<SceneEvent>;

    std::vector<SceneCall> _calls;
};

template <class... Args>
struct Codec<SceneEvent<Args...>> {
    static void Read(SceneEvent<Args...>& out, const Value& value, const ReadContext& context) {
        out._calls.clear();
        for (const Value& call : value.AsList()) out._calls.emplace_back(call, context, ToValue(Args{})...);
    }
    static Value Write(const SceneEvent<Args...>& event) {
        Value::List calls;
        for (const SceneCall& call : event._calls) calls.push_back(call.Source());
        return calls;
    }
};
