/*
 * Makes itself the player's current speed zone while she touches its trigger, and ramps the speed
 * that GetSpeed reports. Entering picks the start of the ramp, staying advances it, and leaving
 * hands her over to the player's own fade. After that a short wait makes the zone deaf to her,
 * unless it switches itself off for good.
 */
#include "game/heroine/change_speed_collisor.h"

#include "game/core/framework/level_editor.h"
#include "game/core/framework/tags.h"
#include "game/heroine/player_controller.h"

REGISTER_COMPONENT(ChangeSpeedCollisor);

using enum StateAnimation;

void ChangeSpeedCollisor::Describe(Schema<ChangeSpeedCollisor>& schema) {
    schema.Field("stateAnimations", &ChangeSpeedCollisor::stateAnimations);
    schema.Field("speed", &ChangeSpeedCollisor::speed);
    schema.Field("fadeSpeedTime", &ChangeSpeedCollisor::fadeSpeedTime);
    schema.Field("fadeOutTime", &ChangeSpeedCollisor::fadeOutTime);
    schema.Field("blockJump", &ChangeSpeedCollisor::blockJump);
    schema.Field("blockWalkLeft", &ChangeSpeedCollisor::blockWalkLeft);
    schema.Field("desactiveAfterPlayerExit", &ChangeSpeedCollisor::desactiveAfterPlayerExit);
    schema.Field("DoActionOnFinish", &ChangeSpeedCollisor::DoActionOnFinish);
}

void ChangeSpeedCollisor::OnLoaded() {
    // Both numbers are divisors in the trigger methods, so neither may be 0.
    Require(speed > 0.0f, "speed must be above 0");
    Require(fadeSpeedTime > 0.0f, "fadeSpeedTime must be above 0");
}

ChangeSpeedCollisor::Gait ChangeSpeedCollisor::GetGait() const {
    switch (stateAnimations) {
        case IDLE:
        case WALK_SAND: return {WALK_SAND};
        case CROUCHED:
        case CROUCHED_WALK: return {CROUCHED_WALK, CROUCHED_WALK, CROUCHED};
        case BALANCING:
        case BALANCING_WALK: return {BALANCING_WALK, BALANCING_WALK, BALANCING};
        // A scared zone jogs even while drifting. Any other state leaves moving empty, which lets
        // her speed choose.
        default: return IsScared() ? Gait{JOGGING, JOGGING} : Gait{};
    }
}

bool ChangeSpeedCollisor::IsScared() const {
    return stateAnimations == IDLE_SCARED || stateAnimations == WALK_SCARED_LOOKING;
}

bool ChangeSpeedCollisor::Detects(const Collider& other) const {
    return other.HasTag(tags::Player) && !_waitToDetectAgainCoroutine.IsRunning();
}

void ChangeSpeedCollisor::OnTriggerEnter(Collider& other) {
    if (!Detects(other)) return;
    PlayerController& player = *LevelEditor::instance->player;
    player.StopBlockNormalSpeedAfterChangeSpeed();
    player.currentChangeSpeed = this;

    // If she is slower than the zone, its ramp starts at the speed that she has.
    __speed = __initialSpeed = std::abs(player.GetPlayerSpeed().x);
    // With speed 2 and fadeSpeedTime 1, entering at 0.5 sets the time to 0.25, and a ramp from 0
    // to 2 is then at 0.5 already. If she is faster, the ramp starts at time 0 from her entry
    // speed.
    __time = __speed <= speed ? fadeSpeedTime * __speed / speed : 0.0f;
}

void ChangeSpeedCollisor::OnTriggerStay(Collider& other) {
    if (!Detects(other)) return;
    PlayerController& player = *LevelEditor::instance->player;
    player.currentChangeSpeed = this;

    const bool idle = std::abs(player.GetMoveAxis().x) < 0.01f;
    // It takes two idle calls in a row to reset the ramp, so a stick that crosses the middle for
    // one call does not. While she stays idle, each call starts from 0 again.
    if (std::exchange(_oldOnIdle, idle) && idle) __time = 0.0f;
    __time += Time::Delta();
    const float start = std::abs(player.GetPlayerSpeed().x) > speed ? __initialSpeed : 0.0f;
    __speed = Lerp(start, speed, __time / fadeSpeedTime);
}

void ChangeSpeedCollisor::OnTriggerExit(Collider& other) {
    // Only the tag is tested, not Detects, so that leaving during the wait still releases her.
    if (!other.HasTag(tags::Player)) return;
    PlayerController& player = *LevelEditor::instance->player;
    __time = 0.0f;
    player.ChangeBlockNormalSpeedAfterChangeSpeed(fadeOutTime);
    if (player.Object().IsActive()) player.BlockNormalSpeedAfterChangeSpeed();

    if (desactiveAfterPlayerExit) {
        // The action is raised while the zone is still active.
        DoActionOnFinish.Raise(true);
        Object().SetActive(false);
    } else if (Object().IsActive() && !_waitToDetectAgainCoroutine.IsRunning()) {
        _waitToDetectAgainCoroutine = StartRoutine(WaitToDetectAgain());
    }
}

// Does nothing but last. Detects asks whether it is still running, so the handle serves as the
// flag.
Routine ChangeSpeedCollisor::WaitToDetectAgain() { co_await Seconds(0.2f); }
