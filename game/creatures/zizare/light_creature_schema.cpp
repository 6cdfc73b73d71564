/*
 * Ties the companion's fields and operations to the names that scene data and scripts use, and
 * records at load how it stands in the scene. OnLoaded first checks the path and the animation
 * names, then stores the positions of the points, the scale of the body with its mirrored twin,
 * and the companion's own position. The lists points and positions run in parallel, so one index
 * means the same point in both.
 */
#include "engine/animation/skeleton_animation.h"
#include "engine/audio/sound_emitter.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "game/core/audio/audio_controller.h"
#include "game/creatures/zizare/light_collider_zizare.h"
#include "game/creatures/zizare/light_creature.h"
#include "game/creatures/zizare/zizare_points.h"
#include "game/puzzles/activation/set_trigger_animation.h"

REGISTER_COMPONENT(LightCreature);

void ZizareConfig::Describe(Schema<ZizareConfig>& schema) {
    schema.Field("energy", &ZizareConfig::energy);
    schema.Field("state", &ZizareConfig::state);
    // Only the point is required. The other fields have defaults in the struct, which describe a
    // dark Zizare with no energy.
    schema.Field("point", &ZizareConfig::point).Required();
    schema.Field("batteriesToActive", &ZizareConfig::batteriesToActive);
}

// Both are required, since the hold needs a point to apply to and an object to switch on.
void LightCreature::ActiveTriggerWhenAbsordOnThisPoint::Describe(Schema<ActiveTriggerWhenAbsordOnThisPoint>& schema) {
    schema.Field("activeObjetc", &ActiveTriggerWhenAbsordOnThisPoint::activeObjetc).Required();
    schema.Field("point", &ActiveTriggerWhenAbsordOnThisPoint::point).Required();
}

void LightCreature::Describe(Schema<LightCreature>& schema) {
    using Self = LightCreature;
    // The code that drives the light uses this reference without a null check, so it has to be set
    // in the scene.
    schema.Field("lightPonti", &Self::lightPonti).Required();
    schema.Field("cc", &Self::cc).Required();
    schema.Field("skeletonRenderer", &Self::skeletonRenderer).Required();
    schema.Field("skeletonAnimation", &Self::skeletonAnimation).Required();
    schema.Field("m_LightColliderZizare", &Self::m_LightColliderZizare).Required();
    schema.Field("animationLightSprite", &Self::animationLightSprite).Required();
    schema.Field("musicToChange", &Self::musicToChange).Required();
    // Not marked as required, unlike the references above, so it may be unset.
    schema.Field("finalPosition", &Self::finalPosition);
    schema.Field("OnAbsorbEnergy", &Self::OnAbsorbEnergy);

    // The animation names are not marked as required here. OnLoaded checks them against the
    // skeleton instead.
    schema.Field("idle", &Self::idle);
    schema.Field("discharged", &Self::discharged);
    schema.Field("wakeUp", &Self::wakeUp);
    schema.Field("moving", &Self::moving);
    schema.Field("IdleNoEnergy", &Self::IdleNoEnergy);
    schema.Field("seeFriends", &Self::seeFriends);
    schema.Field("finalAnim", &Self::finalAnim);
    schema.Field("wakeUpSFX", &Self::wakeUpSFX).Required();
    schema.Field("baseOutSFX", &Self::baseOutSFX).Required();
    schema.Field("idleSFX", &Self::idleSFX).Required();
    schema.Field("turnOFFSFX", &Self::turnOFFSFX).Required();
    schema.Field("walkSFX", &Self::walkSFX).Required();
    schema.Field("seeOthersSFX", &Self::seeOthersSFX).Required();
    schema.Field("finalSFX", &Self::finalSFX).Required();
    schema.Field("_animLightCurve", &Self::_animLightCurve);
    schema.Field("_finalAnimLightCurve", &Self::_finalAnimLightCurve);

    schema.Field("state", &Self::state);
    // This fills in the number alone. Light, glow and collider follow it only when SetEnergy is
    // called.
    schema.Field("_energy", &Self::_energy);
    schema.Field("_desactiveGravity", &Self::_desactiveGravity);
    schema.Field("gravityMultiplier", &Self::gravityMultiplier);
    schema.Field("batteriesToActive", &Self::batteriesToActive);
    schema.Field("absorbTime", &Self::absorbTime);
    schema.Field("maxSpeed", &Self::maxSpeed);
    schema.Field("movingRadius", &Self::movingRadius);
    schema.Field("points", &Self::points);
    schema.Field("activeList", &Self::activeList);
    schema.Status("positions", &Self::positions);
    schema.Status("batteries", &Self::batteries);
    schema.Status("_currentPosition", &Self::_currentPosition);

    schema.Operation("ChangeState", &Self::ChangeState);
    schema.Operation("WaitSeeFreinds", &Self::WaitSeeFreinds);
    schema.Operation("ResetCreature", &Self::ResetCreature);
    schema.Operation("GoToPoint", &Self::GoToPoint);
    schema.Operation("SetEnergy", &Self::SetEnergy);
    // The mode arrives as a plain number, from 0 for kPulse to 3 for kFadeOut. Any other number
    // runs for the given time and changes nothing.
    schema.Operation("AnimLight", &Self::AnimLight);
    schema.Operation("SetAnimation", &Self::SetAnimation);
    schema.Operation("SetTimeScale", &Self::SetTimeScale);
    schema.Operation("SetAnimationTime", &Self::SetAnimationTime);
    schema.Operation("StopAllAudios", &Self::StopAllAudios);
    // The positions are copies, so a script that moves the points must call this before the new
    // places count.
    schema.Operation("SetPositionsList", &Self::SetPositionsList);
    schema.Operation("SetInitialScale", &Self::SetInitialScale);
    schema.Operation("SetInitialPositions", &Self::SetInitialPositions);
}

void LightCreature::OnLoaded() {
    // The current index starts at 0, so the path must have a first point.
    Require(!points.empty(), "needs at least one point");
    // All seven names are checked at load, before a state asks for one of them.
    for (const std::string& name : {idle, discharged, wakeUp, moving, IdleNoEnergy, seeFriends, finalAnim}) {
        skeletonAnimation->RequireAnimation(name);
    }
    SetPositionsList();
    SetInitialScale();
    SetInitialPositions();
}

void LightCreature::SetPositionsList() {
    // Without this, a second call would append the points again and break the match with their
    // indices.
    positions.clear();
    for (const Ref<ZizarePoints>& point : points) positions.push_back(point->Object().Position3());
}

// Call this only while the body is not mirrored. A scale of (2, 2, 2) gives a flip scale of (-2,
// 2, 2); taken from a mirrored body, the two would be swapped and it would face the wrong way.
void LightCreature::SetInitialScale() {
    _initialScale = skeletonRenderer->Object().LocalScale3();
    _flipScale = _initialScale * Vec3(-1.0f, 1.0f, 1.0f);
}

// Gives one flag for each point, in path order. The list is a copy, so later changes to a point do
// not show in it.
std::vector<bool> LightCreature::GetFinalWayPoints() const {
    std::vector<bool> finals;
    for (const Ref<ZizarePoints>& point : points) finals.push_back(point->finalLightCreatureWay);
    return finals;
}
