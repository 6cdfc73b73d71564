/*
 * Poses the object from the clock each frame, starting from the rest values that Awake stored
 * rather than from the last frame's result, so no error builds up.
 */
#include "game/dressing/idle_motion.h"

#include "engine/render/light.h"

REGISTER_COMPONENT(IdleMotion);

void IdleMotion::Describe(Schema<IdleMotion>& schema) {
    schema.Field("period", &IdleMotion::period);
    schema.Field("swing", &IdleMotion::swing);
    schema.Field("spin", &IdleMotion::spin);
    schema.Field("swell", &IdleMotion::swell);
    schema.Field("light", &IdleMotion::light);
    schema.Field("lightSwell", &IdleMotion::lightSwell);
}

void IdleMotion::Awake() {
    _phase = Position().x * 1.7f + Position().y * 2.3f;
    _restRotation = Object().LocalRotation();
    _restScale = Object().LocalScale3();
    if (light) _restIntensity = light->intensity;
}

void IdleMotion::Update() {
    // Wrapped to one period first, so the sine's angle stays small however long the game runs: at
    // 9 seconds with a period of 4, Progress gives 0.25.
    const float wave = std::sin(_phase + 2.0f * kPi * Progress(Repeat(Time::Now(), period), period));
    const float rotation = _restRotation + swing * wave + Repeat(spin * Time::Now(), 360.0f);
    Object().SetLocal(Object().LocalPosition3(), rotation, _restScale * (1.0f + swell * wave));
    if (light) light->intensity = _restIntensity * (1.0f + lightSwell * wave);
}
