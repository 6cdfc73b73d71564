#pragma once

#include "engine/scene/math.h"

/// Where a scene object is. Position and scale have three parts, and it turns about z, in degrees anticlockwise.
/// The game is flat, so the plain forms take and give x and y and leave z alone. Without "Local", values are the
/// world's. A negative scale mirrors.
class Transform {
public:
    Vec2 Position() const { return ToWorld().origin; }
    Vec3 Position3() const { return {Position(), Placed().z}; }
    float Rotation() const { return Placed().rotation; }
    Vec2 Scale() const { return Placed().scale; }
    void SetPosition(Vec2 position);
    void SetPosition3(Vec3 position);
    void SetRotation(float degrees);
    void Translate(Vec2 offset) { SetPosition(Position() + offset); }

    Vec2 LocalPosition() const { return _position; }
    Vec3 LocalPosition3() const { return _position; }
    float LocalRotation() const { return _rotation; }
    Vec2 LocalScale() const { return _scale; }
    Vec3 LocalScale3() const { return _scale; }
    void SetLocalPosition(Vec2 position) { SetLocalPosition3({position, _position.z}); }
    void SetLocalPosition3(Vec3 position) { SetLocal(position, _rotation, _scale); }
    void SetLocalRotation(float degrees) { SetLocal(_position, degrees, _scale); }
    void SetLocalScale(Vec2 scale) { SetLocalScale3({scale, _scale.z}); }
    void SetLocalScale3(Vec3 scale) { SetLocal(_position, _rotation, scale); }

    /// All at once, which tells the listeners once. A number that is not finite is logged and changes nothing.
    void SetLocal(Vec3 position, float degrees, Vec3 scale);
    void SetPositionAndRotation(Vec2 position, float degrees);

    const Affine& ToWorld() const { return Placed().matrix; }
    Vec2 PointToWorld(Vec2 local) const { return ToWorld().Point(local); }
    Vec2 PointToLocal(Vec2 world) const { return ToWorld().Inverse().Point(world); }
    /// The turned axes, which no scale affects.
    Vec2 Right() const { return Rotated(kRight, Rotation()); }
    Vec2 Up() const { return Rotated(kUp, Rotation()); }

protected:
    ~Transform() = default;

    void Attach(const Transform* parent, bool keepWorldPlace);
    void MarkMoved() { _stale = true; }
    /// Whether a move is no more than marking the place as stale, with nobody to tell: OnMoved is then passed over.
    void SetQuietMoves(bool quiet) { _quietMoves = quiet; }
    virtual void OnMoved() = 0;
    virtual void OnBadNumber() const = 0;

private:
    struct Place {
        Affine matrix;
        Vec2 scale{1.0f};
        float z = 0.0f;
        float rotation = 0.0f;

        /// -1 under a mirror, where turns go the other way.
        float Handedness() const { return Sign(scale.x * scale.y); }
    };

    const Place& Placed() const {
        if (_stale) Refresh();
        return _place;
    }
    const Place& ParentPlace() const;
    void Refresh() const;
    Vec3 ToParentSpace(Vec3 position) const;
    float ToParentSpace(float degrees) const;

    // A move touches only the first few fields, which share a cache line with the vtable pointer.
    Vec3 _position{0.0f};
    Vec3 _scale{1.0f};
    float _rotation = 0.0f;
    mutable bool _stale = true;
    bool _quietMoves = false;
    const Transform* _parentTransform = nullptr;
    mutable Place _place;
};
