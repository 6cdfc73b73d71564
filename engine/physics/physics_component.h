#pragma once

#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"

class PhysicsSystem;

/// What bodies, colliders and joints share: a change only marks the component, and the simulation catches up when
/// somebody next asks it something. So the order of a frame's changes does not matter, and many cost as much as one.
class PhysicsComponent : public Component {
protected:
    enum class Stage { Bodies, Colliders, Joints };

    explicit PhysicsComponent(Stage stage) : _stage(stage) {}

    void MarkStale();

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkStale();
    }

    /// Logs an error that names the object, unless `sound`.
    bool Check(bool sound, std::string_view what) const;

    /// Brings the simulation in line with the component.
    virtual void Synchronize(PhysicsSystem& physics) = 0;

private:
    friend class PhysicsSystem;

    Stage _stage;
    bool _stale = false;
};
