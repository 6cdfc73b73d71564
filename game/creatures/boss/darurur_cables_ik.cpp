/*
 * Keeps a cable's end at a held point and moves that point in steps as the body travels.
 * TVCreature::LateUpdate drives it through LateUpdatePosition, which starts a step if none is
 * running and then places the object. The step's routine changes only the held point, so the
 * object follows it on the next such call.
 */
#include "game/creatures/boss/darurur_cables_ik.h"

#include "game/creatures/boss/darurur_cables_grab_points.h"
#include "game/creatures/boss/tv_creature.h"

namespace {

// A step lands exactly on a limit, and rounding must not put it beyond.
constexpr float kSlack = 1e-3f;

}  // namespace

REGISTER_COMPONENT(DarururCablesIK);

void DarururCablesIK::Describe(Schema<DarururCablesIK>& schema) {
    schema.Field("darurur", &DarururCablesIK::darurur).Required();
    schema.Field("offset", &DarururCablesIK::offset);
    schema.Field("minDistance", &DarururCablesIK::minDistance);
    schema.Field("maxDistance", &DarururCablesIK::maxDistance);
    schema.Field("onLeft", &DarururCablesIK::onLeft);
    schema.Field("animDuration", &DarururCablesIK::animDuration);
    schema.Field("curve", &DarururCablesIK::curve);
    schema.Operation("SetCurrentPosition", &DarururCablesIK::SetCurrentPosition);
}

void DarururCablesIK::Awake() {
    // TVCreature::OnLoaded insists on both the root bone and the grab line for a creature that
    // lists cables.
    __currentPosition = darurur->darururCablesGrabPoint->GetPosition(darurur->rootBone->Position().x);
}

void DarururCablesIK::LateUpdatePosition() {
    if (!_goToPosition.IsRunning()) StepIfOutOfReach();
    Object().SetPosition3({__currentPosition + offset, 0.0f});
}

void DarururCablesIK::StepIfOutOfReach() {
    const float bodyX = darurur->rootBone->Position().x;
    const float distance = std::abs(__currentPosition.x - bodyX);
    const bool tooFar = distance > maxDistance + kSlack;
    if (!tooFar && distance >= minDistance - kSlack) return;

    // With limits 1 and 4, the body at x 10 and a left-hand end held at 5.9, the distance of 4.1
    // is too far and the end steps to 9. Held at 9.5 it is too near and steps to 6.
    const float reach = tooFar ? minDistance : maxDistance;
    const Vec2 target = darurur->darururCablesGrabPoint->GetPosition(onLeft ? bodyX - reach : bodyX + reach);
    // The target is fixed here; if the body moves on during the step, the next check after it
    // makes up for that.
    _goToPosition = StartRoutine(GoToPosition(target));
}

Routine DarururCablesIK::GoToPosition(Vec2 target) {
    const Vec2 start = __currentPosition;
    float elapsed = 0.0f;
    do {
        elapsed += Time::Delta();
        const float progress = Progress(elapsed, animDuration);
        // The height is part of the held point, so whatever the curve gives on the last pass stays
        // until the next step. A curve that ends at 0 sets the end down on the line.
        __currentPosition = Lerp(start, target, progress) + kUp * curve.Evaluate(progress);
        co_await NextFrame();
    } while (elapsed < animDuration);
}
