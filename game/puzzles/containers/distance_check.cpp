/*
 * Tests whether a block, moving a given way, would catch the heroine against something else. It
 * lays a strip from the block's leading face along the configured direction and asks physics what
 * overlaps it. Only a strip that holds both her and another collider counts, so neither alone
 * gives true.
 */
#include "game/puzzles/containers/distance_check.h"

#include "engine/physics/physics.h"
#include "game/core/framework/tags.h"
#include "game/puzzles/containers/block_spirit.h"

REGISTER_COMPONENT(DistanceCheck);

using enum DistanceCheck::CheckDirection;

namespace {

/// The tested strip is a little narrower than the block, to miss what the block slides along.
constexpr float kStripWidth = 0.95f;

}  // namespace

void DistanceCheck::Describe(Schema<DistanceCheck>& schema) {
    schema.Field("m_Direction", &DistanceCheck::m_Direction);
    schema.Field("m_MaximumDistance", &DistanceCheck::m_MaximumDistance);
    schema.Field("m_DetectionMasks", &DistanceCheck::m_DetectionMasks);
    schema.Field("ignoreCollider", &DistanceCheck::ignoreCollider);
}

void DistanceCheck::Awake() { m_BlockSpirit = Get<BlockSpirit>(); }

Vec2 DistanceCheck::RaycastDirection(CheckDirection direction) const {
    switch (direction) {
        case HORIZONTAL: return kRight * m_MaximumDistance;
        case UP: return kUp * m_MaximumDistance;
        case DOWN: return kDown * m_MaximumDistance;
        default: return Vec2(0.0f);
    }
}

bool DistanceCheck::PerformRaycast(Vec2 direction) const {
    if (!m_BlockSpirit || m_Direction == NONE) return false;
    Vec2 reach = RaycastDirection(m_Direction);
    if (m_Direction == HORIZONTAL) reach *= Sign(direction.x);
    // Travel away from the tested side ends the test; travel at right angles gives 0 and goes on.
    if (Dot(reach, direction) < 0.0f) return false;

    const Rect block = m_BlockSpirit->playerEffectCollider->Bounds();
    const Vec2 face = block.Center() + Normalized(reach) * block.Extents();
    // For a block 2 by 2 at the origin, testing UP with 1.2, the strip runs from (-0.95, 1) to
    // (0.95, 2.2).
    const Vec2 across = Perpendicular(Normalized(reach)) * block.Extents() * kStripWidth;

    bool player = false;
    bool obstacle = false;
    Collider* buffer[16];
    for (const Collider* found :
         Physics::OverlapAreaAll(face - across, face + across + reach, m_DetectionMasks, buffer)) {
        if (found->HasTag(tags::Player)) {
            player = true;
        } else if (ignoreCollider != found) {
            obstacle = true;
        }
    }
    return player && obstacle;
}
