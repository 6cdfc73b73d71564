#pragma once

#include <exception>

#include "engine/scene/content.h"
#include "engine/scene/log.h"
#include "engine/scene/pool.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_event.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

/// The execution order of the engine's own components: they wake before the game code that uses them.
inline constexpr int kEngineOrder = -1000;

/// A piece of behaviour on a scene object. A subclass lists its fields in `Describe`, overrides the hooks that it
/// needs, and says REGISTER_COMPONENT in its source file. Its constructor must have no effect outside itself.
class Component : public Entity {
public:
    // A scene's components lie together, in the order in which they were made.
    static void* operator new(size_t size) { return ScenePool::Allocate(size); }
    static void operator delete(void* place, size_t size) { ScenePool::Free(place, size); }

    static void Describe(Schema<Component>& schema);

    SceneObject& Object() const { return *_object; }
    const TypeInfo& Type() const { return *_type; }

    const std::string& Name() const { return _object->Name(); }
    bool HasTag(std::string_view tag) const { return _object->HasTag(tag); }
    Vec2 Position() const { return _object->Position(); }

    /// Another component on the same object, or nothing.
    template <class T>
    T* Get() const {
        return _object->Get<T>();
    }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between its OnEnable and its OnDisable.
    bool IsLive() const { return _live; }
    bool IsAwake() const { return _awake; }
    /// This component alone goes, at the end of the frame.
    void Destroy();

    /// Runs it up to its first wait. It ends when the object is deactivated, but not when this is disabled.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops the routine that `handle` names, and keeps the new one there.
    void Restart(RoutineHandle& handle, Routine routine);
    void StopAllRoutines();

    /// Delayed calls count scaled time, and go on while the object is inactive. A name is a schema operation's.
    void CallAfter(float delay, std::string_view operation);
    void CallAfter(float delay, std::function<void()> call);
    void CallEvery(float delay, float period, std::string_view operation);
    /// With no name, all of them.
    void CancelCalls(std::string_view operation = {});

    /// An id that stays alive until this is next disabled.
    EntityId EnabledSpan();

    /// Runs code on this component's behalf: a failure in it is logged with the component's name, and goes no further.
    template <class Call>
    void Guarded(const Call& call) const {
        try {
            call();
        } catch (const std::exception& error) {
            LogError(error.what());
        }
    }
    /// Logs "Path/Of/Object: Type: text".
    void LogError(std::string_view text) const;

protected:
    /// The fields of the whole scene are read, and nothing has woken: the scene may not even be the running one yet.
    /// The place to derive data from content, and to throw ContentError (see `Require`) if it is wrong.
    virtual void OnLoaded() {}
    /// The object is active for the first time. A disabled component wakes too.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Before its first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken. Everything that goes with it still exists.
    virtual void OnDestroy() {}
    /// The World is about to end, and everything in it still exists.
    virtual void OnApplicationQuit() {}

    static void Require(bool condition, std::string_view problem);

private:
    friend class HookList;
    friend class SceneBuilder;
    friend class SceneObject;
    friend class World;

    // Reaching one of these defaults shows that the type does not override it, and it is never called again.
    // They are private so that no override can call them.
    virtual void FixedUpdate() { MarkAbsent(Hook::FixedUpdate); }
    virtual void Update() { MarkAbsent(Hook::Update); }
    virtual void LateUpdate() { MarkAbsent(Hook::LateUpdate); }
    virtual void OnTriggerEnter(Collider&) { MarkAbsent(Hook::TriggerEnter); }
    virtual void OnTriggerStay(Collider&) { MarkAbsent(Hook::TriggerStay); }
    virtual void OnTriggerExit(Collider&) { MarkAbsent(Hook::TriggerExit); }
    virtual void OnCollisionEnter(const Collision&) { MarkAbsent(Hook::CollisionEnter); }
    virtual void OnCollisionStay(const Collision&) { MarkAbsent(Hook::CollisionStay); }
    virtual void OnCollisionExit(const Collision&) { MarkAbsent(Hook::CollisionExit); }
    virtual void OnBecameVisible() { MarkAbsent(Hook::BecameVisible); }
    virtual void OnBecameInvisible() { MarkAbsent(Hook::BecameInvisible); }
    /// The object or an ancestor was moved, turned or scaled. It runs inside the write: only take a note here.
    virtual void OnTransformChanged() { MarkAbsent(Hook::TransformChanged); }
    /// The object or an ancestor has a new parent, or the object has a new layer.
    virtual void OnHierarchyChanged() { MarkAbsent(Hook::HierarchyChanged); }

    static constexpr uint32_t Bit(Hook hook) { return 1u << static_cast<int>(hook); }
    void MarkAbsent(Hook hook) const { _type->absentHooks |= Bit(hook); }
    bool MayOverride(Hook hook) const { return (_type->absentHooks & Bit(hook)) == 0; }

    /// Calls whichever of Awake, OnEnable and OnDisable its own state and its object's now ask for.
    void Sync();
    void Disable();
    /// By execution order, then by place in the scene.
    static bool RunsBefore(const Component* a, const Component* b);

    SceneObject* _object = nullptr;
    const TypeInfo* _type = nullptr;
    std::unique_ptr<Entity> _enabledSpan;
    uint64_t _place = 0;
    uint32_t _listedFor = 0;  // the hook lists that hold it
    bool _enabled = true;
    bool _awake = false;
    bool _waking = false;
    bool _live = false;
    bool _started = false;
    bool _hasRoutines = false;
    bool _doomed = false;
};

#define REGISTER_COMPONENT(Type) REGISTER_TYPE(Component, Type)
