#pragma once

#include <memory>

#include "engine/scene/schema.h"

/// The order in which systems are built and in which each of their hooks runs. They end in the reverse order.
enum class SystemOrder { Platform, Storage, Input, Assets, Physics, Animation, Audio, Render, Video, Interface, Game };

/// A part of the engine that lives as long as the World and takes part in its frame. The World builds every system
/// that is linked into the program, before any scene; their constructors can use World::Get().
class System {
public:
    virtual ~System() = default;

    /// Before anything else in the frame: device events.
    virtual void BeginFrame() {}
    /// After each FixedUpdate: the physics step and its callbacks.
    virtual void FixedStep() {}
    /// After Update and the routines: animators, skeletons, bone followers.
    virtual void Animate() {}
    /// After LateUpdate: the camera rig, visibility, sound positions.
    virtual void Settle() {}
    virtual void Draw() {}
    /// After the end-of-frame routines, destruction and scene changes.
    virtual void EndFrame() {}
};

/// A system that is reached as `T::Get()`.
template <class T>
class Service : public System {
public:
    static T& Get() { return static_cast<T&>(*_instance); }

protected:
    Service() { _instance = this; }
    ~Service() override { _instance = nullptr; }

private:
    static inline Service* _instance = nullptr;
};

bool RegisterSystem(SystemOrder order, std::string_view name, std::unique_ptr<System> (*create)());

#define REGISTER_SYSTEM(Type, order) \
    CORVANE_AT_STARTUP(              \
        RegisterSystem(order, TypeName<Type>(), []() -> std::unique_ptr<System> { return std::make_unique<Type>(); }))
