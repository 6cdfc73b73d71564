/*
 * Registers the controller as a component and ties names to its members in three kinds of entry:
 * fields for its settings, statuses for its present state and operations for calls. Most entries
 * point straight at a member, while a few statuses use a small function where a pointer could be
 * null or the value has to be fetched. The strings repeat the member names exactly, odd spellings
 * included, so renaming a member means deciding about its string as well. The entries are grouped
 * by the part of her behaviour that they serve.
 */
#include "engine/animation/bone_follower.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/heroine/change_speed_collisor.h"
#include "game/heroine/player_controller.h"
#include "game/heroine/vessa_animation_controller.h"
#include "game/puzzles/containers/spirit_object.h"
#include "game/puzzles/rope/rope_behavior.h"
#include "game/puzzles/spirits/spirits_manager.h"

REGISTER_COMPONENT(PlayerController);

void PlayerController::Describe(Schema<PlayerController>& schema) {
    using Self = PlayerController;

    // Core.
    schema.Field("objectPlayer", &Self::objectPlayer).Required();
    schema.Field("rb", &Self::rb).Required();
    // The end of a ledge climb switches its trigger mode off, so that she is solid again when she
    // stands.
    schema.Field("cc", &Self::cc).Required();
    schema.Field("animator", &Self::animator).Required();
    schema.Field("spriteRenderer", &Self::spriteRenderer).Required();
    schema.Field("particleAstralPathway", &Self::particleAstralPathway);
    schema.Field("useVessa", &Self::useVessa);
    // A ledge climb ends by moving her object to this bone, so its position decides where she
    // stands up.
    schema.Field("bodyBoneFollower", &Self::bodyBoneFollower).Required();
    schema.Field("rightHandBoneFollower", &Self::rightHandBoneFollower);
    schema.Field("leftHandBoneFollower", &Self::leftHandBoneFollower);
    schema.Field("objectHoldBoneFollower", &Self::objectHoldBoneFollower);
    schema.Field("drawDebugRaycasts", &Self::drawDebugRaycasts);
    schema.Field("maxSlopeAngle", &Self::maxSlopeAngle);
    schema.Field("pullPushVelocity", &Self::pullPushVelocity);
    // There may be no state yet, and the name is then empty.
    schema.Status("currentState", [](Self& self) { return self.currentState ? self.currentState->Name() : ""; });
    // Reads through the animator without a check, which relies on that field being set.
    schema.Status("animation", [](Self& self) { return self.animator->currentState; });
    schema.Status("velocity", &Self::GetPlayerSpeed);
    schema.Status("_moveAxis", &Self::_moveAxis);
    schema.Status("onRope", &Self::onRope);
    // Set when she takes hold of a ledge and cleared when she starts to climb, at which point
    // goingUpLedge takes over.
    schema.Status("onGrabongLedge", &Self::onGrabongLedge);
    schema.Status("goingUpLedge", &Self::goingUpLedge);
    schema.Status("onLadder", &Self::onLadder);
    schema.Status("onPullPush", &Self::onPullPush);
    schema.Status("onInteract", &Self::onInteract);
    schema.Operation("PlayerReset", &Self::PlayerReset);
    schema.Operation("SetUseVessa", &Self::SetUseVessa);
    schema.Operation("SetInputsEnabled", &Self::SetInputsEnabled);
    schema.Operation("UnbindInputs", &Self::UnbindInputs);
    schema.Operation("StopXVelocity", &Self::StopXVelocity);
    schema.Operation("PlayParticleAstralPathway", &Self::PlayParticleAstralPathway);

    // Running, jumping and landing.
    schema.Field("movementSpeed", &Self::movementSpeed).Required();
    // A rate and not a speed gain: multiplied by the fixed step, it is the share of the gap to the
    // target speed that one step closes.
    schema.Field("acceleration", &Self::acceleration);
    // The same kind of rate, used while she slows down from a walk or jog with the stick let go.
    schema.Field("desacceleration", &Self::desacceleration);
    // Compared with the squared tilt of the stick: a threshold of 0.09 is reached at a tilt of
    // 0.3. Below it she does not walk.
    schema.Field("xAxisToWWalk", &Self::xAxisToWWalk);
    // On the same squared scale. From here up she runs, and below it she walks at a fixed share of
    // the speed.
    schema.Field("xAxisToRun", &Self::xAxisToRun);
    schema.Field("jumpForce", &Self::jumpForce).Required();
    // Seconds after a jump in which she can neither jump again nor grab a ledge, ladder or rope
    // while falling.
    schema.Field("_waitBlockToJump", &Self::_waitBlockToJump);
    // The upward speed that replaces her own, once per jump, when a released jump is cut short.
    schema.Field("cancelJumpForce", &Self::cancelJumpForce);
    // Meant to be the lower of the two heights, as it is applied last. With 1 and 2, letting go at
    // 0.5 cuts the jump at 1, letting go at 1.5 cuts it at 2, and after 2 no cut is set.
    schema.Field("firstJumpCancelHeight", &Self::firstJumpCancelHeight);
    schema.Field("secondJumpCancelHeight", &Self::secondJumpCancelHeight);
    // Seconds after leaving the ground in which a jump still counts as one from the ground.
    schema.Field("timeToCoyoteJump", &Self::timeToCoyoteJump);
    // Seconds for which a press that came too early is kept and tried again.
    schema.Field("jumpBufferTime", &Self::jumpBufferTime);
    // Taken from her vertical speed by the falling state itself, which turns the body's own
    // gravity off meanwhile.
    schema.Field("gravity", &Self::gravity);
    schema.Field("yDownLimit", &Self::yDownLimit);
    // Both landing limits are distances fallen, measured from where she began to descend. A fall
    // of exactly the limit still counts as the gentler landing.
    schema.Field("softLandingDistanceLimit", &Self::softLandingDistanceLimit);
    schema.Field("mediumLandingDistanceLimit", &Self::mediumLandingDistanceLimit);
    // The share of her sideways speed that she keeps after a medium landing. A soft one keeps all
    // of it.
    schema.Field("mediumLandingSpeedMultiplier", &Self::mediumLandingSpeedMultiplier);
    schema.Field("hardLandingStunTime", &Self::hardLandingStunTime);
    // Reads 1 after a jump and -1 once the jump has been restored.
    schema.Status("jumpCount", &Self::jumpCount);
    schema.Status("_currentMovementSpeed", &Self::_currentMovementSpeed);
    schema.Status("_isInHardLanding", &Self::_isInHardLanding);
    schema.Status("currentChangeSpeed", &Self::currentChangeSpeed);
    schema.Operation("IncreaseMultplyVelocity", &Self::IncreaseMultplyVelocity);
    schema.Operation("ResetMultplyVelocity", &Self::ResetMultplyVelocity);
    schema.Operation("ChangeBlockNormalSpeedAfterChangeSpeed", &Self::ChangeBlockNormalSpeedAfterChangeSpeed);

    // Ground, slopes and slides.
    schema.Field("whatIsGround", &Self::whatIsGround);
    schema.Field("noFriction", &Self::noFriction);
    schema.Field("fullFriction", &Self::fullFriction);
    schema.Field("slopeCheckDistance", &Self::slopeCheckDistance);
    schema.Field("groundCheckDistance", &Self::groundCheckDistance);
    schema.Field("_waitBlockSlider", &Self::_waitBlockSlider);
    schema.Field("_decreaseBlockSliderVelocity", &Self::_decreaseBlockSliderVelocity);
    // Not purely the result of a ground probe: jumping and grabbing a rope clear it, and the end
    // of a climb sets it.
    schema.Status("isGrounded", &Self::isGrounded);
    schema.Status("isOnSlope", &Self::isOnSlope);
    schema.Status("onSlider", &Self::onSlider);
    schema.Status("exitingSlider", &Self::exitingSlider);
    schema.Status("onThisGround", &Self::onThisGround);
    schema.Operation("ChangeDivideVelocityBlockSlider", &Self::ChangeDivideVelocityBlockSlider);
    schema.Operation("ChangeWaitTimeBlockSlider", &Self::ChangeWaitTimeBlockSlider);

    // Facing, camera point and shadow.
    schema.Field("targetCam", &Self::targetCam).Required();
    schema.Field("shadowPosition", &Self::shadowPosition);
    schema.Field("shadowSize", &Self::shadowSize);
    // True when her front is the left side of her bounds, which is also the side where ledges are
    // probed.
    schema.Status("_flipX", &Self::_flipX);
    schema.Operation("FlipX", &Self::FlipX);
    schema.Operation("CheckFlip", &Self::CheckFlip);
    // The plus sign turns the lambda into a plain function pointer, and the wrapper exposes the
    // call with a position as its only argument.
    schema.Operation("SetCamTarget", +[](Self& self, Vec2 position) { self.SetCamTarget(position); });

    // Ledges.
    schema.Field("grabLayer", &Self::grabLayer);
    // The greatest height difference allowed between her position and the top of a ledge for a
    // grab.
    schema.Field("ledgeDistanceThreshold", &Self::ledgeDistanceThreshold);
    schema.Field("_edgeCheckUpRadius", &Self::_edgeCheckUpRadius);
    schema.Field("_edgeCheckDownRadius", &Self::_edgeCheckDownRadius);

    // Ladders.
    schema.Field("ladderMask", &Self::ladderMask);
    schema.Field("playerSpeedUpingLadder", &Self::playerSpeedUpingLadder);
    schema.Field("ladderSegmentSize", &Self::ladderSegmentSize);
    schema.Field("m_HorizontalInputThreshold", &Self::m_HorizontalInputThreshold);
    schema.Field("m_HorizontalInputTilt", &Self::m_HorizontalInputTilt);
    schema.Field("_ladderClimbOutTime", &Self::_ladderClimbOutTime);
    schema.Operation("StartExitLadderDown", &Self::StartExitLadderDown);

    // Ropes.
    schema.Field("playerSpeedUpingRope", &Self::playerSpeedUpingRope);
    schema.Field("playerSpeedDownRope", &Self::playerSpeedDownRope);
    schema.Field("playerRopeSpeedWhenAnimStoped", &Self::playerRopeSpeedWhenAnimStoped);
    schema.Field("playerRopeAnimMove", &Self::playerRopeAnimMove);
    schema.Field("playerRopeAnimStop", &Self::playerRopeAnimStop);
    schema.Field("playerHorizontalForceOnRope", &Self::playerHorizontalForceOnRope);
    // The sideways part takes its direction from the stick, and the upward part is added to the
    // rope's own speed.
    schema.Field("forceJumpRope", &Self::forceJumpRope);
    schema.Field("gravityOnRope", &Self::gravityOnRope);
    // Seconds from the start of the break until the rope snaps. _waitToRopeBlock then runs from
    // the snap.
    schema.Field("_waitToRopeBreak", &Self::_waitToRopeBreak);
    schema.Field("_waitToRopeBlock", &Self::_waitToRopeBlock);
    // Can be set before she holds it, since a probe that merely finds a rope notes it here. onRope
    // tells whether she hangs on it.
    schema.Status("rope", &Self::rope);
    schema.Status("_ropeSegment", &Self::_ropeSegment);
    schema.Status("ropeVelocity", [](Self& self) {
        // Off the rope the reference may be null, so onRope has to be asked first.
        return self.onRope ? self.rope->GetSegmentVelocity(self._ropeSegment) : Vec2(0.0f);
    });

    // Pushing, levers and carrying.
    schema.Field("pullPushGround", &Self::pullPushGround);
    schema.Field("interactLayer", &Self::interactLayer);
    schema.Field("blockPullPush", &Self::blockPullPush);
    schema.Field("PullPushObjectRotationLimit", &Self::PullPushObjectRotationLimit);
    schema.Status("pullObject", &Self::pullObject);
    schema.Status("_HoldingObject", &Self::_HoldingObject);
    schema.Operation("RealeseHoldableObject", &Self::RealeseHoldableObject);
    schema.Operation("PullPush", &Self::PullPush);

    // Spirit containers.
    schema.Field("spiritManager", &Self::spiritManager).Required();
    // The border between a tap, which puts a spirit in, and a hold, which draws one out. It is
    // also the time over which the charge effect fills.
    schema.Field("_spiritPutMaxTime", &Self::_spiritPutMaxTime);
    schema.Status("onSpiritObject", &Self::onSpiritObject);

    // Animation choice.
    schema.Operation("DoAnimationImmediatly", &Self::DoAnimationImmediatly);
    schema.Operation("HoldButtonEssenceChange", &Self::HoldButtonEssenceChange);
    schema.Operation("StartFallEssenceChange", &Self::StartFallEssenceChange);
    schema.Operation("EndlEssenceChange", &Self::EndlEssenceChange);

    // Harm.
    schema.Field("darururProtectionLayer", &Self::darururProtectionLayer);
    schema.Field("m_Immortal", &Self::m_Immortal);
    schema.Field("_waitDeath", &Self::_waitDeath);
    schema.Status("IsDead", &Self::IsDead);
    schema.Operation("Dead", &Self::Dead);
    schema.Operation("BeingAbsorbed", &Self::BeingAbsorbed);
    schema.Operation("DeadFadeInComplete", &Self::DeadFadeInComplete);
    schema.Operation("DeadFadeOutComplete", &Self::DeadFadeOutComplete);
}
