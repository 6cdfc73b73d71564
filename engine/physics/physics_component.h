#pragma once

#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"

class PhysicsSystem;

/// What bodies, colliders and joints share: a change only marks the component, and the simulation catches up when
/// somebody next asks it something. So the order of a frame's changes does not matter, and many cost as much as one.
class PhysicsComponent : public Component {
public:
    /// The order in which they catch up.
    enum class Stage { Bodies, Colliders, Joints };

    void MarkStale();

protected:
    explicit PhysicsComponent(Stage stage) : _stage(stage) {}

    void OnEnable() override { MarkStale(); }
    void OnDisable() override { MarkStale(); }

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkStale();
    }

    /// Logs the problem unless `sound`, and passes `sound` on.
    bool Check(bool sound, std::string_view problem) const;

    /// Brings the simulation in line with the component.
    virtual void Synchronize(PhysicsSystem& physics) = 0;

private:
    friend class PhysicsSystem;

    Stage _stage;
    bool _stale = false;
};
