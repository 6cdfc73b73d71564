#pragma once

#include "engine/scene/component.h"

class BoxCollider;

/// Tells the shaders where the lair's shelters in view are, in "_ProtectorsPosition" and "_ProtectorsRadius". It only
/// draws them: what spares the heroine is a collider on her protection layer.
class SetGlobalFactoryProtectos : public Component {
public:
    static void Describe(Schema<SetGlobalFactoryProtectos>& schema);

    void SetProtectorsDarururAttack(float amount);

private:
    void OnLoaded() override;
    void Update() override;

    Vec2 DrawnSize(const BoxCollider& zone) const;

    std::vector<Ref<BoxCollider>> protectors;
    /// One entry for each slot of the shaders' arrays. Slots beyond those in view are zero.
    std::vector<Vec4> _position;
    std::vector<Vec4> _size;
    /// The zones in view, the nearest to its middle first: kept between frames, so that finding them allocates nothing.
    std::vector<const BoxCollider*> _inView;
    // A zone of width `oo` is drawn `mu` times its size, and one of width `oee`, `mu2` times.
    float oo = 0.0f;
    float oee = 0.0f;
    float mu = 0.0f;
    float mu2 = 0.0f;
    /// Holds the lair at `_DarururAttackingValue`, for looking at it.
    bool _testInEditor = false;
    float _DarururAttackingValue = 0.0f;
};
