/*
 * Keeps a local place and derives the world place from it and the parent's on demand. World
 * setters convert into the parent's space and end in SetLocal, which stores the numbers and marks
 * or announces the move; Refresh does the reverse conversion when a stale place is next read.
 */
#include "engine/scene/transform.h"

void Transform::SetPosition(Vec2 position) { SetLocalPosition(ToParentSpace({position, 0.0f})); }

void Transform::SetPosition3(Vec3 position) { SetLocalPosition3(ToParentSpace(position)); }

void Transform::SetRotation(float degrees) { SetLocalRotation(ToParentSpace(degrees)); }

void Transform::SetPositionAndRotation(Vec2 position, float degrees) {
    SetLocal({Vec2(ToParentSpace({position, 0.0f})), _position.z}, ToParentSpace(degrees), _scale);
}

void Transform::SetLocal(Vec3 position, float degrees, Vec3 scale) {
    if (position == _position && degrees == _rotation && scale == _scale) return;
    // One infinity or NaN makes the whole sum not finite, so a single test covers all seven
    // numbers before any is stored.
    if (!std::isfinite(position.x + position.y + position.z + degrees + scale.x + scale.y + scale.z)) {
        OnBadNumber();
        return;
    }
    _position = position;
    _rotation = degrees;
    _scale = scale;
    if (_quietMoves) {
        MarkMoved();
    } else {
        OnMoved();
    }
}

void Transform::Attach(const Transform* parent, bool keepWorldPlace) {
    // A copy, taken while the old parent still applies. ToParentSpace below already works with the
    // new one.
    const Place before = Placed();
    _parentTransform = parent;
    if (keepWorldPlace) {
        const Vec2 outer = ParentPlace().scale;
        _position = ToParentSpace({before.matrix.origin, before.z});
        _rotation = ToParentSpace(before.rotation);
        // A world scale of 6 under a parent scaled by 2 becomes 3. A parent flattened to 0 cannot
        // be divided out, so the local scale stays.
        if (outer.x != 0.0f && outer.y != 0.0f) _scale = {before.scale / outer, _scale.z};
    }
    OnMoved();
}

const Transform::Place& Transform::ParentPlace() const {
    static constexpr Place kWorld;
    return _parentTransform ? _parentTransform->Placed() : kWorld;
}

void Transform::Refresh() const {
    const Place& parent = ParentPlace();
    _place.matrix = parent.matrix * Affine::From(_position, _rotation, _scale);
    _place.scale = parent.scale * Vec2(_scale);
    _place.z = parent.z + _position.z;
    _place.rotation = parent.rotation + _rotation * parent.Handedness();
    _stale = false;
}

Vec3 Transform::ToParentSpace(Vec3 position) const {
    const Place& parent = ParentPlace();
    return {parent.matrix.Inverse().Vector(Vec2(position) - parent.matrix.origin), position.z - parent.z};
}

float Transform::ToParentSpace(float degrees) const {
    // Undoes the rotation in Refresh. Under a mirrored parent turned by 30, a world angle of 50
    // gives -20 here, and 30 + -20 * -1 is 50 again.
    return (degrees - ParentPlace().rotation) * ParentPlace().Handedness();
}
