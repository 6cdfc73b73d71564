/*
 * Probes strips beside and above a block and decides from their contents whether it may grow. Each
 * check keeps what it found in the three side records, and the next check reads it: the widths
 * lengthen the side strips, and a heroine seen on top leads to a second query around her. The
 * answer therefore depends on earlier calls, and the first one sees only what lies right at the
 * faces.
 */
#include "game/puzzles/containers/resize_check.h"

#include "engine/physics/physics.h"
#include "game/core/framework/level_editor.h"
#include "game/core/framework/tags.h"
#include "game/heroine/player_controller.h"
#include "game/puzzles/containers/block_spirit_reference.h"

REGISTER_COMPONENT(ResizeCheck);

namespace {

constexpr float kStripDepth = 0.05f;
/// From a face's middle to a strip's end, as a share of the face.
constexpr float kStripReach = 0.45f;
constexpr int kMostSeen = 5;

bool CanBeShoved(const Collider& collider) {
    return collider.HasTag(tags::Player) || (collider.HasTag(tags::JumpThru) && collider.Get<BlockSpiritReference>());
}

}  // namespace

void ResizeCheck::Describe(Schema<ResizeCheck>& schema) {
    schema.Field("m_LayerMask", &ResizeCheck::m_LayerMask);
    schema.Field("m_IgnoreThatCollisor", &ResizeCheck::m_IgnoreThatCollisor);
    schema.Field("m_ColliderSizeReference", &ResizeCheck::m_ColliderSizeReference).Required();
}

bool ResizeCheck::CanResize() {
    m_ColliderSize = m_ColliderSizeReference->Bounds().Size();
    // All three strips are probed before the verdict, so that each record is fresh for the next
    // check even if one side already refuses.
    CheckSide(m_RightSide, -1.0f);
    CheckSide(m_LeftSide, 1.0f);
    CheckTopSide();
    return CanResizeCheck();
}

void ResizeCheck::ClearPoints() {
    for (ColliderSideDetection* side : {&m_RightSide, &m_LeftSide, &m_TopSide}) {
        // Only the corners are cleared; the widths and flags stay and still shape the next check.
        side->PointA = side->PointB = Vec2(0.0f);
    }
}

void ResizeCheck::CheckSide(ColliderSideDetection& side, float direction) {
    const Vec2 center = m_ColliderSizeReference->Position();
    side.PointA = center + m_ColliderSize * Vec2(0.5f * direction, kStripReach);
    // For a block 2 by 2 at the origin and direction 1, the strip spans x from 1 to 1.05; after a
    // heroine 0.6 wide was seen there, it reaches 1.65.
    side.PointB = {side.PointA.x + direction * (kStripDepth + side.SideSizeOffset),
                   center.y - kStripReach * m_ColliderSize.y};
    CheckColliders(side);
}

void ResizeCheck::CheckTopSide() {
    const Vec2 center = m_ColliderSizeReference->Position();
    // Read first, because CheckColliders wipes the flag.
    const bool carriedPlayer = m_TopSide.PlayerDetected;
    m_TopSide.PointA = center + m_ColliderSize * Vec2(-kStripReach, 0.5f);
    m_TopSide.PointB = {center.x + kStripReach * m_ColliderSize.x, m_TopSide.PointA.y + kStripDepth};
    CheckColliders(m_TopSide);
    if (carriedPlayer) m_TopSide.SideColliders += CountObstaclesAtPlayer();
}

void ResizeCheck::CheckColliders(ColliderSideDetection& side) {
    // Keeps the corners and zeroes the rest, so the strip has to be laid out from the old width
    // before this call.
    side = {.PointA = side.PointA, .PointB = side.PointB};
    Collider* buffer[kMostSeen];
    for (const Collider* found : Physics::OverlapAreaAll(side.PointA, side.PointB, m_LayerMask, buffer)) {
        if (m_IgnoreThatCollisor == &found->Object()) continue;
        if (CanBeShoved(*found)) {
            side.SideSizeOffset += found->Bounds().Size().x;
            side.PlayerDetected |= found->HasTag(tags::Player);
        } else {
            ++side.SideColliders;
        }
    }
}

int ResizeCheck::CountObstaclesAtPlayer() const {
    const PlayerController& player = *LevelEditor::instance->player;
    // Her full height but only four fifths of her width, so a wall that merely touches her side is
    // not counted.
    const Vec2 reach = player.Bounds().Extents() * Vec2(0.8f, 1.0f);
    Collider* buffer[kMostSeen];
    const Physics::Colliders found =
        Physics::OverlapAreaAll(player.Position() - reach, player.Position() + reach, m_LayerMask, buffer);
    return static_cast<int>(std::ranges::count_if(found, [this](const Collider* collider) {
        return m_IgnoreThatCollisor != &collider->Object() && !CanBeShoved(*collider);
    }));
}

bool ResizeCheck::CanResizeSideCheck(const ColliderSideDetection& side, const ColliderSideDetection& opposite) {
    // An obstacle alone does not refuse growth; it takes something shovable in the same strip. A
    // wall behind the heroine refuses at once, while a wall behind another block refuses only if
    // the opposite strip has an obstacle too.
    if (side.SideColliders == 0 || side.SideSizeOffset == 0.0f) return true;
    return !side.PlayerDetected && opposite.SideColliders == 0;
}

bool ResizeCheck::CanResizeCheck() const {
    return CanResizeSideCheck(m_RightSide, m_LeftSide) && CanResizeSideCheck(m_LeftSide, m_RightSide) &&
           m_TopSide.SideColliders == 0;
}
