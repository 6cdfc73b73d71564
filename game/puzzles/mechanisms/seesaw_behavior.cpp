/*
 * Locks and frees a beam's rotation according to the blocks that its two side zones report. Each
 * zone's enter and exit events feed a list of its own; the first block in unlocks the body and
 * leaves the tilting to physics. When both lists are empty the body is locked again and a routine
 * eases the angle back to 0. The size methods lay out beam, footing, picture and zones from the
 * one `plataformSize`, so that they stay matched.
 */
#include "game/puzzles/mechanisms/seesaw_behavior.h"

#include "engine/audio/sound_emitter.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/framework/mathfx.h"
#include "game/puzzles/containers/check_collision.h"

REGISTER_COMPONENT(SeesawBehavior);

void SeesawBehavior::Describe(Schema<SeesawBehavior>& schema) {
    using Self = SeesawBehavior;
    schema.Field("_goToDefaultDuration", &Self::_goToDefaultDuration);
    schema.Field("mainCollider", &Self::mainCollider).Required();
    schema.Field("plataformCollider", &Self::plataformCollider).Required();
    schema.Field("plataformSprite", &Self::plataformSprite).Required();
    schema.Field("plataformPlayerCollider", &Self::plataformPlayerCollider).Required();
    schema.Field("rightCheckCollision", &Self::rightCheckCollision).Required();
    schema.Field("leftCheckCollision", &Self::leftCheckCollision).Required();
    schema.Field("plataformSize", &Self::plataformSize);
    schema.Field("creak", &Self::creak);
    schema.Status("onRightCollisionList", &Self::onRightCollisionList);
    schema.Status("onLeftCollisionList", &Self::onLeftCollisionList);
    schema.Operation("ResetSeesaw", &Self::ResetSeesaw);
    schema.Operation("SetPlataformPlayerSize", &Self::SetPlataformPlayerSize);
    schema.Operation("UpdatePlataformPlayerSize", &Self::UpdatePlataformPlayerSize);
    schema.Operation("SetTimeToGoToDefault", &Self::SetTimeToGoToDefault);
}

void SeesawBehavior::OnEnable() {
    rightCheckCollision->OnZoneEnter.AddWhileEnabled(this, &SeesawBehavior::AddToRightListOnCollision);
    rightCheckCollision->OnZoneExit.AddWhileEnabled(this, &SeesawBehavior::RemoveFromRightListOnCollision);
    leftCheckCollision->OnZoneEnter.AddWhileEnabled(this, &SeesawBehavior::AddToLeftListOnCollision);
    leftCheckCollision->OnZoneExit.AddWhileEnabled(this, &SeesawBehavior::RemoveFromLeftListOnCollision);
}

void SeesawBehavior::LateUpdate() {
    SceneObject& footing = plataformPlayerCollider->Object();
    const float angle = plataformCollider->Object().Rotation();
    // Written only on a change, so that a still beam does not keep moving its footing.
    if (footing.Rotation() != angle) footing.SetRotation(angle);
}

void SeesawBehavior::Load(Blocks& side, SceneObject* block) {
    // Has to be asked before the lock is lifted: a second block finds the beam already free and
    // makes no creak.
    if (creak && mainCollider->IsRotationFrozen()) creak->Play();
    mainCollider->SetRotationFrozen(false);
    side.emplace_back(block);
}

void SeesawBehavior::Unload(Blocks& side, SceneObject* block) {
    // One exit takes out one entry, so a block listed twice stays until its second exit. A block
    // that is not listed, as after ResetSeesaw, removes nothing, but the check for empty lists
    // still runs.
    if (const auto found = std::ranges::find(side, Ref(block)); found != side.end()) side.erase(found);
    CheckIfListsAreEmpty();
}

void SeesawBehavior::CheckIfListsAreEmpty() {
    if (!onRightCollisionList.empty() || !onLeftCollisionList.empty()) return;
    // Locked first, so that physics does not turn the body while the routine sets its angle.
    mainCollider->SetRotationFrozen(true);
    Restart(_goToDefaultCoroutine, GoToDefault());
}

Routine SeesawBehavior::GoToDefault() {
    // The signed short way round: a beam at 350 degrees counts as -10 and eases up to 0, not back
    // through a whole turn.
    const float tilt = DeltaAngle(0.0f, mainCollider->Object().LocalRotation());
    if (creak && tilt != 0.0f) creak->Play();
    co_await Over(_goToDefaultDuration,
                  [&](float t) { mainCollider->Object().SetLocalRotation(Mathfx::Hermite(tilt, 0.0f, t)); });
}

void SeesawBehavior::ResetSeesaw() {
    // A routine left running would go on writing its own angle over the level one set below.
    _goToDefaultCoroutine.Stop();
    onRightCollisionList.clear();
    onLeftCollisionList.clear();
    mainCollider->Object().SetLocalRotation(0.0f);
}

void SeesawBehavior::SetPlataformPlayerSize(Vec2 size) {
    plataformSize = size;
    UpdatePlataformPlayerSize();
}

void SeesawBehavior::UpdatePlataformPlayerSize() {
    plataformCollider->SetSize(plataformSize);
    plataformPlayerCollider->SetSize(plataformSize);
    plataformSprite->SetSize(plataformSize);
    PlaceZone(*rightCheckCollision, 1.0f);
    PlaceZone(*leftCheckCollision, -1.0f);
}

/// Under one half of the beam.
void SeesawBehavior::PlaceZone(CheckCollision& zone, float side) {
    zone.cc->SetSize({0.5f * plataformSize.x, zone.cc->Size().y});
    // Puts the zone's top edge on the beam's underside. For a level beam of 4 by 0.2 and a zone
    // 0.5 high, the zone becomes 2 wide and sits at x = 1 or -1, 0.1 + 0.25 = 0.35 down.
    const float depth = 0.5f * plataformSize.y + zone.cc->Bounds().Extents().y;
    zone.Object().SetLocalPosition({side * 0.25f * plataformSize.x, -depth});
}
