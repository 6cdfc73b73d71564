/*
 * Picks her animation from her movement and surroundings. ChangeAnimations leans the skeleton,
 * chooses a skin, then takes the ground, slide or air path, and last switches the sounds that
 * follow her state. The paths share _lastFrameWasGrounded: ground and slide set it, air clears it,
 * so each can tell a first frame from a later one.
 */
#include "game/heroine/change_speed_collisor.h"
#include "game/heroine/player_audio_controller.h"
#include "game/heroine/player_controller.h"
#include "game/heroine/vessa_animation_controller.h"

using enum StateAnimation;

namespace {

constexpr float kTiltPerFrame = 6.0f;
constexpr float kMovingSpeed = 0.05f;
/// A walk shorter than this, straight after a jog, is only the stick on its way back to the middle.
constexpr float kShortWalk = 0.1f;

}  // namespace

bool PlayerController::Shows(std::initializer_list<StateAnimation> states) const {
    return std::find(states.begin(), states.end(), animator->currentState) != states.end();
}

void PlayerController::Request(StateAnimation state) { animator->SetState(state); }

void PlayerController::DoAnimationImmediatly(StateAnimation state) { animator->SetStateImmediately(state); }

void PlayerController::HoldButtonEssenceChange() { Request(START_ESSENCECHANGE); }

void PlayerController::StartFallEssenceChange() { Request(START_FALL_ESSENCECHANGE); }

void PlayerController::EndlEssenceChange() { Request(END_ESSENCECHANGE); }

float PlayerController::PlayedOutTime(StateAnimation state) const {
    // A state without an animation set counts as lasting 0 seconds.
    const VessaAnimationSet* row = animator->GetAnimationSet(state);
    return row ? row->PlayedOutTime() : 0.0f;
}

void PlayerController::ChangeAnimations(bool grounded) {
    // Comes before the early return, so that the lean still moves to its target when she is dead
    // or at a lever.
    TiltSkeleton();
    const bool atLever = __interactObject && __interactObject->objectType == ObjectType::LEVER;
    if (atLever || _isDead || Shows({SCARED_EXPPRESSION})) return;

    // A turn changes the skin itself, half way through.
    if (!Shows({FLIP_TO_RIGHT, FLIP_TO_LEFT, FLIP_TO_RIGHT_JOGGING, FLIP_TO_LEFT_JOGGING, ROPE_OUT_BACK,
                CROUCHED_TURN_TO_RIGHT, CROUCHED_TURN_TO_LEFT})) {
        animator->ChangeSkin(_flipX ? animator->leftSkin : animator->rightSkin);
    }

    if (grounded) {
        // A false result skips the body sounds too, which stay as they were last set.
        if (!AnimateOnGround()) return;
    } else if (onSlider && !exitingSlider) {
        AnimateSlide();
    } else {
        AnimateInAir();
    }
    UpdateBodySounds();
}

void PlayerController::TiltSkeleton() {
    SceneObject& skeleton = animator->Object();
    // The lean is mirrored with her facing. At 6 a call, going from 0 to 30 takes five calls.
    skeleton.SetLocalRotation(MoveTowards(skeleton.LocalRotation(), _flipX ? _tilt : -_tilt, kTiltPerFrame));
}

/// False if something else is in charge of her animation.
bool PlayerController::AnimateOnGround() {
    if (_isInHardLanding) return false;
    _tilt = 0.0f;
    // Has to come before the return below, since onPullPush leaves there and the steps would stay
    // silent.
    if (Shows({PUSH_HEAVY, PUSH_LIGHT, PULL_HEAVY, PULL_LIGHT})) animator->PlaySFXRun(onThisGround);
    if (onGrabongLedge || goingUpLedge || onPullPush || onLadder || onRope) return false;

    // Measured against the platform: standing on one that moves at 2 gives 0, not a walk.
    const Vec2 velocity = rb->Velocity() - Vec2(platformBody ? platformBody->Velocity().x : 0.0f, 0.0f);
    if (currentChangeSpeed) {
        AnimateInSpeedZone(velocity);
    } else if (jumpCount == -1) {
        AnimateGait(velocity);
    }
    // Set only after a gait is picked, so the first frame on the ground still sees false and does
    // not walk or run.
    _lastFrameWasGrounded = true;
    return true;
}

void PlayerController::AnimateGait(Vec2 velocity) {
    // This is the squared length of the stick, and both thresholds are compared with it: a stick
    // pushed half way counts as 0.25.
    const float stick = Clamp01(Dot(_moveAxis, _moveAxis));
    if (std::abs(velocity.x) >= kMovingSpeed && _lastFrameWasGrounded && stick >= xAxisToWWalk) {
        if (_HoldingObject) {
            Request(RUN_HOLDOBJECT);
        } else if (stick < xAxisToRun) {
            __startWalkTime += Time::Delta();
            // A walk that lasts long enough wipes out the memory of the jog before it.
            if (__startWalkTime >= kShortWalk) __wasInJogging = false;
            Request(WALK);
        } else {
            __startWalkTime = 0.0f;
            __wasInJogging = true;
            Request(JOGGING);
        }
        animator->PlaySFXRun(onThisGround);
    } else if (Shows({WALK})) {
        __tempAcceleration = desacceleration;
        // If she jogs and then walks for 0.05 seconds before stopping, she gets JOGGING_END. After
        // 0.3 seconds of walking she gets IDLE. The exchange clears the memory, so one jog ends
        // only once.
        Request(__startWalkTime < kShortWalk && std::exchange(__wasInJogging, false) ? JOGGING_END : IDLE);
    } else if (Shows({JOGGING})) {
        __tempAcceleration = desacceleration;
        Request(JOGGING_END);
    } else {
        __startWalkTime = 0.0f;
        __wasInJogging = false;
        Request(_HoldingObject ? IDLE_HOLDOBJECT : IDLE);
    }
}

void PlayerController::AnimateInSpeedZone(Vec2 velocity) {
    const float speed = std::abs(velocity.x);
    const ChangeSpeedCollisor::Gait gait = currentChangeSpeed->GetGait();
    if (_moveAxis.x != 0.0f && speed > 0.1f && _lastFrameWasGrounded && jumpCount == -1) {
        if (_HoldingObject) {
            Request(RUN_HOLDOBJECT);
        } else if (gait.moving) {
            Request(*gait.moving);
        } else {
            AnimateZoneGait(velocity);
        }
        animator->PlaySFXRun(onThisGround);
    } else if (!_lastFrameWasGrounded && !_HoldingObject) {
        // On the first frame after the air she still falls, as the flag is not set yet.
        Request(FALL);
    } else if (jumpCount == -1) {
        Request(_HoldingObject ? IDLE_HOLDOBJECT : speed > kMovingSpeed ? gait.drifting : gait.standing);
    }
}

/// In a zone with no gait of its own, her speed picks one.
void PlayerController::AnimateZoneGait(Vec2 velocity) {
    const float speed = std::abs(velocity.x);
    // With movementSpeed 6 she walks below 2.95, runs above 5.85 and jogs between the two.
    if (speed < (movementSpeed - 0.1f) * 0.5f) {
        animator->SetState(WALK, 1.2f * Progress(Length(velocity), movementSpeed * 0.5f));
    } else if (speed > movementSpeed - 0.15f) {
        animator->SetState(RUN, 0.8f);
    } else {
        animator->SetState(JOGGING, Progress(Length(velocity), movementSpeed - 0.1f));
    }
}

void PlayerController::AnimateSlide() {
    const float velocityX = rb->Velocity().x;
    // The product is positive only if both have the same sign. If she is slower than kMovingSpeed
    // or going the other way, she loses the lean and no state is requested.
    const bool downhill = std::abs(velocityX) >= kMovingSpeed && velocityX * slopeNormalPerp.y > 0.0f;
    if (!downhill) {
        _tilt = 0.0f;
    } else if (_goingToSlider || Shows({SLIDER})) {
        // Here slopeNormalPerp.y has the sign of her velocity, so she is flipped exactly when she
        // slides left.
        FlipX(slopeNormalPerp.y < 0.0f);
        _tilt = slopeSideAngle;
        Request(SLIDER);
    } else {
        // The way into a slide: she walks while GoingToSlider runs, and the branch above takes
        // over once _goingToSlider is set or SLIDER shows.
        Request(WALK);
        Restart(__goingToSliderCoroutine, GoingToSlider());
    }
    _lastFrameWasGrounded = true;
}

void PlayerController::AnimateInAir() {
    const bool held = onGrabongLedge || goingUpLedge || _goingToSlider || onLadder || onRope || Shows({ROPE_OUT_BACK});
    // The exchange stands first so that the flag is cleared even while something holds her. A
    // single frame off the ground changes nothing else; the fall is handled from the second.
    if (!std::exchange(_lastFrameWasGrounded, false) && !held) {
        const float velocityY = rb->Velocity().y;
        if (_HoldingObject && velocityY <= 0.0f) {
            _tilt = 0.0f;
            Request(FALL_OBJECT);
        } else if (!waitingToStartJump && velocityY < 0.0f) {
            _tilt = 0.0f;
        }
    }
}

void PlayerController::UpdateBodySounds() {
    PlayerAudioController& sounds = Sounds();
    sounds.PlaySFXFall(Shows({JUMPING_FALL}));
    sounds.PlaySFXJogCoat(Shows({JOGGING}));
    sounds.PlaySFXRunCoat(Shows({RUN}));
    // Once she is off the slider, the second argument is just isGrounded. It decides between the
    // sound's own ending and a hard cut.
    sounds.PlaySFXSlider(onSlider, onSlider || isGrounded);
}
