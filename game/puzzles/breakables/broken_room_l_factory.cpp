/*
 * Animates a collapse by hand, moving scenery objects frame by frame from one routine. Loosen
 * draws the random values of each object once, at the start, and Drop then advances that object
 * every frame after its delay has passed. The fallers live in the routine itself, and when maxTime
 * is over their objects are deactivated.
 */
#include "game/puzzles/breakables/broken_room_l_factory.h"

#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"

REGISTER_COMPONENT(BrokenRoomLFactory);

namespace {

/// From this far from the middle, an object is flung at the least speed.
constexpr float kBlastRadius = 10.0f;
// The lowest and highest upward speed of a fling, in units a second.
constexpr Vec2 kUpwardSpeeds{10.0f, 20.0f};
constexpr float kFallSmoothTime = 0.5f;

// Reads x as the lower end of the range and y as the upper.
float Within(Vec2 range) { return Random::Range(range.x, range.y); }

}  // namespace

void BrokenRoomLFactory::Describe(Schema<BrokenRoomLFactory>& schema) {
    using Self = BrokenRoomLFactory;
    schema.Field("fallObjects", &Self::fallObjects);
    schema.Field("desactiveObjects", &Self::desactiveObjects);
    schema.Field("partclesToPlay", &Self::partclesToPlay);
    schema.Field("minMaxDelay", &Self::minMaxDelay);
    schema.Field("minMaxGravityMult", &Self::minMaxGravityMult);
    schema.Field("minMaxRotation", &Self::minMaxRotation);
    schema.Field("maxTime", &Self::maxTime);
    schema.Field("finalAnim", &Self::finalAnim);
    schema.Field("middlePosition", &Self::middlePosition);
    schema.Field("minXVelocity", &Self::minXVelocity);
    schema.Field("maxXVelocity", &Self::maxXVelocity);
    schema.Operation("PlayAnim", &Self::PlayAnim);
}

// Loosen reads middlePosition without a check whenever finalAnim is set.
void BrokenRoomLFactory::OnLoaded() { Require(!finalAnim || middlePosition, "finalAnim needs a middlePosition"); }

Routine BrokenRoomLFactory::FallAnimCoroutine() {
    std::vector<Faller> fallers;
    for (const Ref<SceneObject>& object : fallObjects) fallers.push_back(Loosen(*object));
    for (const Ref<SceneObject>& object : desactiveObjects) object->SetActive(false);
    for (const Ref<ParticleSystem>& particles : partclesToPlay) particles->Play();

    for (float time = 0.0f; time < maxTime; time += Time::Delta()) {
        for (Faller& faller : fallers) {
            // The test is strict, so even an object with no delay stays put in the first frame,
            // where time is 0. One whose delay is maxTime or more does not fall, and is just
            // hidden at the end.
            if (faller.delay < time) Drop(faller);
        }
        co_await NextFrame();
    }
    for (const Faller& faller : fallers) faller.object->SetActive(false);
}

BrokenRoomLFactory::Faller BrokenRoomLFactory::Loosen(SceneObject& object) const {
    Faller faller{&object, Within(minMaxDelay), Within(minMaxGravityMult), Within(minMaxRotation)};
    if (finalAnim) {
        const float fromMiddle = object.Position().x - middlePosition->Position().x;
        // The distance picks the speed and the side picks the sign. With minXVelocity 2 and
        // maxXVelocity 8, an object 5 to the left of the middle is halfway along the radius and
        // gets -5.
        faller.velocity.x = Sign(fromMiddle) * Lerp(maxXVelocity, minXVelocity, std::abs(fromMiddle) / kBlastRadius);
        faller.velocity.y = Within(kUpwardSpeeds);
    }
    return faller;
}

void BrokenRoomLFactory::Drop(Faller& faller) {
    const float delta = Time::Delta();
    // Gravity serves here as a speed to settle at, not as an acceleration. The fall eases towards
    // it, so a flung object first slows on its way up and then comes down.
    const float fallSpeed = faller.gravityFactor * Physics::kGravity.y;
    faller.velocity.y = SmoothDamp(faller.velocity.y, fallSpeed, _refVelocity, kFallSmoothTime, delta);

    SceneObject& object = *faller.object;
    // The sideways speed is not damped, so a flung object keeps drifting at the rate Loosen gave
    // it.
    object.SetPositionAndRotation(object.Position() + faller.velocity * delta, object.Rotation() + faller.spin * delta);
}
