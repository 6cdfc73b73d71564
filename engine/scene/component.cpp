/*
 * Takes a component through waking, enabling and disabling, and hands its routines and delayed
 * calls to the World's scheduler. Sync compares the flags with the object's state and calls the
 * hooks that are due. They run inside Guarded, so when one throws, the error is logged and the
 * flags stay as they were set.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

void Component::Describe(Schema<Component>& schema) {
    schema.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
}

void DescribeComponentBase(TypeInfo& type) { detail::RunDescribe(&Component::Describe, type); }

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_awake) Sync();
}

void Component::Destroy() {
    // Only the first call reaches Doom. Sync neither wakes nor enables a doomed component.
    if (!std::exchange(_doomed, true)) World::Get().Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActive()) {
        Log::Warning("{}: {} cannot start a routine while its object is inactive", _object->Path(), _type->name);
        return {};
    }
    // Set before Start, because the first step runs inside it and may call StopAllRoutines, which
    // does nothing while this is false.
    _hasRoutines = true;
    return World::Get().GetScheduler().Start(*this, std::move(routine));
}

void Component::Restart(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    const RoutineHandle started = StartRoutine(std::move(routine));
    // The first step may itself have restarted the routine, and then that one is the latest.
    if (handle.IsRunning()) {
        RoutineHandle(started).Stop();
    } else {
        handle = started;
    }
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) World::Get().GetScheduler().StopAll(*this);
}

void Component::CallAfter(float delay, std::string_view operation) { CallEvery(delay, 0.0f, operation); }

void Component::CallAfter(float delay, std::function<void()> call) {
    World::Get().GetScheduler().AddCall(*this, {}, delay, 0.0f, std::move(call));
}

void Component::CallEvery(float delay, float period, std::string_view operation) {
    Guarded([&] {
        // The name is bound now, not when the call falls due, so if Bind throws, that is logged
        // here and nothing is scheduled.
        auto call = [this, bound = _type->Bind(operation, {}, {})] { bound(*this); };
        World::Get().GetScheduler().AddCall(*this, operation, delay, period, std::move(call));
    });
}

void Component::CancelCalls(std::string_view operation) { World::Get().GetScheduler().CancelCalls(*this, operation); }

EntityId Component::EnabledSpan() {
    if (!_enabledSpan) _enabledSpan = std::make_unique<Entity>();
    return _enabledSpan->Id();
}

void Component::LogError(std::string_view text) const { Log::Error("{}: {}: {}", _object->Path(), _type->name, text); }

void Component::Require(bool condition, std::string_view problem) {
    if (!condition) throw ContentError(std::string(problem));
}

void Component::Sync() {
    if (_waking) return;
    if (!_object->IsActive()) {
        StopAllRoutines();
        Disable();
        return;
    }
    if (!_awake && !_doomed) {
        _awake = _waking = true;
        Guarded([this] { Awake(); });
        _waking = false;
        // Changes made during Awake were held back by `_waking`; this second pass acts on the
        // state that Awake left.
        Sync();
    } else if (!_enabled) {
        Disable();
    } else if (!_live && !_doomed) {
        // Set before the hook, so that a Sync from within OnEnable does not enable it again.
        _live = true;
        World::Get().Enlist(*this);
        Guarded([this] { OnEnable(); });
    }
}

void Component::Disable() {
    if (!std::exchange(_live, false)) return;
    // The span ends first, so its id is already dead when OnDisable runs.
    _enabledSpan.reset();
    Guarded([this] { OnDisable(); });
}

bool Component::RunsBefore(const Component* a, const Component* b) {
    return std::pair(a->_type->executionOrder, a->_place) < std::pair(b->_type->executionOrder, b->_place);
}
