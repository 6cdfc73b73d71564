/*
 * Gives physics tests a scene they can fill with one call per object, a log of contact messages,
 * and helpers to read and compare positions. The box-shaped helpers end in Add, which creates and
 * places the object, and Box sizes the collider in the callback it passes along. A test adds its
 * objects, hangs a log on one with Watch, steps the scene and then calls Take to see what has
 * changed.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "tests/support/test_scene.h"

/// Keeps count of the contacts that its object is told of.
class ContactLog : public Component {
public:
    /// "+Name" for an enter and "-Name" for an exit, since the last call.
    std::string Take() { return std::exchange(_changes, {}); }

    int stays = 0;
    // Written by a collision's stay alone: an enter, or a trigger's stay, leaves the last value.
    Vec2 normal{0.0f};
    std::function<void(Collider&)> onEnter;

private:
    void OnTriggerEnter(Collider& other) override {
        // Noted before the callback runs, so that contacts which onEnter itself sets off are
        // listed after their cause.
        _changes += "+" + other.Name();
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { _changes += "-" + other.Name(); }
    void OnCollisionEnter(const Collision& collision) override { OnTriggerEnter(collision.collider); }
    void OnCollisionStay(const Collision& collision) override {
        ++stays;
        normal = collision.normal;
    }
    void OnCollisionExit(const Collision& collision) override { OnTriggerExit(collision.collider); }

    std::string _changes;
};

/// A TestScene with short ways to add the usual things.
class PhysicsScene : public TestScene {
public:
    using TestScene::TestScene;

    // Capsule height times object scale, halved: about 0.351 units. It has to match the size and
    // scale that Walker sets.
    static constexpr float kWalkerHalfHeight = 8.25f * 0.085f / 2.0f;

    SceneObject& Add(std::string name, Vec2 position, SceneObject* parent = nullptr) {
        SceneObject& object = GetWorld().CreateObject(std::move(name), parent);
        object.SetLocalPosition(position);
        return object;
    }

    BoxCollider& Box(std::string name, Vec2 center, Vec2 size, SceneObject* parent = nullptr) {
        return Add(std::move(name), center, parent).Add<BoxCollider>([&](BoxCollider& box) { box.SetSize(size); });
    }

    /// Its top is at y = 0.
    BoxCollider& Floor(float left = -20.0f, float right = 20.0f) {
        return Box("Floor", {(left + right) / 2.0f, -0.5f}, {right - left, 1.0f});
    }

    RigidBody& Crate(std::string name, Vec2 center, Vec2 size = Vec2(0.5f)) {
        return Box(std::move(name), center, size).Object().Add<RigidBody>();
    }

    /// The heroine's build, facing left.
    RigidBody& Walker(Vec2 feet) {
        // The origin goes half a capsule plus a gap of 0.005 above the feet, so a walker asked for
        // at y = 0 starts just clear of the floor.
        SceneObject& object = Add("Walker", feet + kUp * (kWalkerHalfHeight + 0.005f));
        object.SetLocalScale({-0.085f, 0.085f});
        object.SetLayer(Layers::Find("Player"));
        object.Add<CapsuleCollider>().SetSize({2.0f, 8.25f});
        RigidBody& body = object.Add<RigidBody>();
        body.SetRotationFrozen(true);
        body.SetMaterial(Asset<PhysicsMaterial>::Load("NoFriction"));
        return body;
    }

    static ContactLog& Watch(Component& component) { return component.Object().Add<ContactLog>(); }
};

inline float FeetOf(const RigidBody& body) { return body.Get<Collider>()->Bounds().min.y; }

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "it is (" << arg.x << ", " << arg.y << "), not (" << expected.x << ", " << expected.y << ")";
    return Distance(arg, expected) <= tolerance;
}
