/*
 * Raises and lowers water by stretching and shifting an object when it is switched on or off.
 * Awake records the resting scale and position, and both the raised level and the way back are
 * worked out from them. DoAction starts one of two routines, which wait and then hand their goal
 * to EaseTo. A marker, if there is one, shows where the raised surface will be.
 */
#include "game/puzzles/water/water_behavior.h"

#include "game/core/framework/mathfx.h"
#include "game/core/framework/objects.h"

REGISTER_COMPONENT(WaterBehavior);

void WaterBehavior::Describe(Schema<WaterBehavior>& schema) {
    schema.Extends<ActivatedObject>();
    schema.Field("thisObject", &WaterBehavior::thisObject).Required();
    schema.Field("timeToStart", &WaterBehavior::timeToStart);
    schema.Field("waterSpeed", &WaterBehavior::waterSpeed);
    schema.Field("increaseLevel", &WaterBehavior::increaseLevel);
    schema.Field("debugFinalLevel", &WaterBehavior::debugFinalLevel);
    schema.Operation("SetFinalDebugPosition", &WaterBehavior::SetFinalDebugPosition);
    schema.Operation("SetTimeToStart", &WaterBehavior::SetTimeToStart);
    schema.Operation("SetWaterSpeed", &WaterBehavior::SetWaterSpeed);
    schema.Operation("SetIncreaseLevel", &WaterBehavior::SetIncreaseLevel);
}

void WaterBehavior::Awake() {
    ActivatedObject::Awake();
    _initialScale = Object().LocalScale3();
    _initialPosition = Object().Position3();
}

void WaterBehavior::OnEnable() {
    ActivatedObject::OnEnable();
    SetFinalDebugPosition();
}

void WaterBehavior::Tune(float& field, float value) {
    field = value;
    // The marker follows a changed setting at once, without waiting for the water to move.
    SetFinalDebugPosition();
}

void WaterBehavior::SetFinalDebugPosition() {
    // Takes the object to be one unit high with its origin at its centre. With y 0, scale 2 and
    // increaseLevel 3, the top is at 5.
    const float top = _initialPosition.y + _initialScale.y * (increaseLevel - 0.5f);
    if (debugFinalLevel) debugFinalLevel->SetPosition3({_initialPosition.x, top, 0.0f});
}

void WaterBehavior::DoAction(bool active) {
    ActivatedObject::DoAction(active);
    // Both directions share one handle, so a new switch takes over from a change still under way.
    Restart(_waterLevelCoroutine, active ? WaterIncreaseLevelAnim() : WaterDecreaseLevelAnim());
}

Routine WaterBehavior::WaterIncreaseLevelAnim() {
    co_await Seconds(timeToStart);
    Vec3 scale = _initialScale;
    scale.y *= increaseLevel;
    Vec3 position = thisObject->Object().Position3();
    // Scaling spreads both ways from the centre, so the centre rises by half the added height to
    // keep the bottom still. Growing from 2 to 6 lifts it by 2, and the bottom stays at -1 if the
    // centre began at 0.
    position.y = _initialPosition.y + (scale.y - _initialScale.y) * 0.5f;
    co_await EaseTo(scale, position);
}

Routine WaterBehavior::WaterDecreaseLevelAnim() {
    co_await Seconds(timeToStart);
    co_await EaseTo(_initialScale, _initialPosition);
}

Routine WaterBehavior::EaseTo(Vec3 scale, Vec3 position) {
    // Read when the easing begins, after the wait, so a change interrupted halfway continues from
    // where the water stands.
    const Vec3 fromScale = thisObject->Object().LocalScale3();
    const Vec3 fromPosition = thisObject->Object().Position3();
    // waterSpeed is used here as a duration, so a larger value makes the water move more slowly.
    co_await Over(waterSpeed, [&](float t) {
        thisObject->Object().SetLocalScale3(Mathfx::Hermite(fromScale, scale, t));
        thisObject->SetPosition(Mathfx::Hermite(fromPosition, position, t));
        SetFinalDebugPosition();
    });
}
