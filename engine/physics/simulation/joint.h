#pragma once

#include "engine/physics/simulation/body.h"

namespace sim {

/// What a joint ties together. Each anchor is in its body's frame.
struct JointEnds {
    Vec2 WorldAnchor() const { return body->Pose().Point(anchor); }
    Vec2 OtherWorldAnchor() const { return other ? other->Pose().Point(otherAnchor) : otherAnchor; }

    Body* body;
    Vec2 anchor;
    /// With none, the world.
    Body* other;
    Vec2 otherAnchor;
    bool collide;
};

/// A joint of any kind, or none: it lets go when either of its bodies is destroyed. Angles and travel are those of
/// the first body against the other, counted from where they stood when they were joined.
class Joint {
public:
    explicit Joint(Space& space) : _space(space) {}
    ~Joint() { Release(); }
    Joint(const Joint&) = delete;
    Joint& operator=(const Joint&) = delete;

    void MakeHinge(const JointEnds& ends);
    void MakeSlider(const JointEnds& ends, Vec2 worldAxis);
    void MakeDistance(const JointEnds& ends, float minLength, float maxLength);
    /// Pins the anchor to a handle, which MoveHandle then leads.
    void MakeHandle(const JointEnds& ends);
    void Release();

    /// For a hinge, in radians, or a slider.
    void SetLimits(std::optional<JointLimits> limits);
    /// Sets the handle going so that it would reach the target in that time. False if it is there already.
    bool MoveHandle(Vec2 target, float seconds);

private:
    b2Body* OtherNative(const JointEnds& ends) const;
    template <class Definition>
    void Create(Definition& definition, const JointEnds& ends, b2Body* other);

    Space& _space;
    b2Joint* _native = nullptr;
    b2Body* _handle = nullptr;
    std::array<Body*, 2> _bodies{};
};

}  // namespace sim
