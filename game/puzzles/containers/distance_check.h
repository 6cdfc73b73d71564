#pragma once

#include "engine/scene/component.h"

class BlockSpirit;
class Collider;

/// The crush test of the spirit block on the same object.
class DistanceCheck : public Component {
public:
    enum class CheckDirection { HORIZONTAL, UP, DOWN, NONE };

    static void Describe(Schema<DistanceCheck>& schema);

    /// Travelling that way, the block would catch the heroine against something else.
    bool PerformRaycast(Vec2 direction) const;
    /// How far, and which way, a test of that kind reaches.
    Vec2 RaycastDirection(CheckDirection direction) const;

private:
    void Awake() override;

    CheckDirection m_Direction = CheckDirection::UP;
    float m_MaximumDistance = 1.2f;
    LayerMask m_DetectionMasks;
    Ref<Collider> ignoreCollider;

    Ref<BlockSpirit> m_BlockSpirit;
};
