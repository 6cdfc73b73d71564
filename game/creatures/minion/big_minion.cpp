/*
 * Ties a minion's state to its sounds, its animation and the AggroController. ChangeState stops
 * the loops of the state being left, tells the listeners, plays the entry sound and only then
 * stores the new state. Animation reads the stored state separately and chooses what to show.
 * OnEnable signs the minion up with the controller, and OnDisable drops its listeners and signs it
 * off.
 */
#include "game/creatures/minion/big_minion.h"

#include "game/core/framework/level_editor.h"
#include "game/core/framework/tags.h"
#include "game/creatures/minion/aggro_audio_controller.h"
#include "game/creatures/minion/aggro_controller.h"
#include "game/creatures/minion/minion_animator_controller.h"
#include "game/heroine/player_controller.h"
#include "game/puzzles/light_sensing/light_collider_detection.h"

REGISTER_COMPONENT(BigMinion);

using enum BigMinionState;

namespace {

constexpr float kTiltPerFrame = 10.0f;  // degrees
/// A daze lasts this many screams.
constexpr float kDazeLength = 1.25f;

// Takes the animation now shown as well, because two states go through more than one animation and
// mustn't be sent back to their first.
std::optional<BigMinionAnimationState> AnimationFor(BigMinionState state, BigMinionAnimationState shown) {
    using Animation = BigMinionAnimationState;
    switch (state) {
        case IDLE: return Animation::IDLE;
        case ATTACKING: return Animation::ATTACK;
        case CHASING: return Animation::RUN;
        // Keeps the scared walk going once something else has started it.
        case FRIGHTENED: return shown == Animation::WALK_SCARED ? shown : Animation::IDLE_SCARED;
        case SARCHING: return Animation::IDLE_SARSHING;
        case ANGRY: return Animation::IDLE_ANGRY;
        case SCREAM: return Animation::SCREAM;
        case WALK: return Animation::WALK;
        case PREPARE_JUMP: return Animation::JUMP_PREPARE;
        // Asks for the transition until the falling animation is shown, then holds that one.
        case JUMP_FALLING: return shown == Animation::JUMP_FALLING ? shown : Animation::JUMP_TRANSITION;
        case EDGE_FALLING: return Animation::EDGE_FALL;
        case EDGE_SCARED: return Animation::EDGE_SCARED;
        case ATTACK_HEAD: return Animation::ATTACK_HEAD;
        case EDGE_FRONT_FALL: return Animation::EDGE_FRONT_FALL;
        case LANDING: return Animation::JUMP_LANDING;
        case SLIDING: return Animation::SLIDE;
        // States without an entry, such as JUMPING and FALLING, leave the current animation alone.
        default: return std::nullopt;
    }
}

}  // namespace

void BigMinion::Describe(Schema<BigMinion>& schema) {
    using Self = BigMinion;
    schema.Field("animator", &Self::animator).Required();
    schema.Field("rb", &Self::rb).Required();
    schema.Field("cc", &Self::cc).Required();
    schema.Field("lightDetection", &Self::lightDetection).Required();
    schema.Field("state", &Self::state);
    schema.Field("isRight", &Self::isRight);
    schema.Field("blockVision", &Self::blockVision);
    schema.Field("detectionRadius", &Self::detectionRadius);
    schema.Field("attackRange", &Self::attackRange);
    schema.Field("waitTimeAfterDetectPlayerFirstTime", &Self::waitTimeAfterDetectPlayerFirstTime);
    schema.Field("searchMoveTime", &Self::searchMoveTime);
    schema.Field("attackTime", &Self::attackTime);
    schema.Field("_timePrepareJump", &Self::_timePrepareJump);
    schema.Field("_deathWithDeathZone", &Self::_deathWithDeathZone);
    // The key has two leading underscores and the member one.
    schema.Field("__blockMinion", &Self::_blockMinion);
    schema.Field("_initialBlockAggro", &Self::_initialBlockAggro);
    schema.Field("drawDebugRaycasts", &Self::drawDebugRaycasts);
    schema.Field("movementSpeed", &Self::movementSpeed);
    schema.Field("scaredSpeed", &Self::scaredSpeed);
    schema.Field("jumpForce", &Self::jumpForce);
    schema.Field("jumpForceX", &Self::jumpForceX);
    schema.Field("yDownLimit", &Self::yDownLimit);
    schema.Field("slopeCheckDistance", &Self::slopeCheckDistance);
    schema.Field("maxSlopeAngle", &Self::maxSlopeAngle);
    schema.Field("whatIsGround", &Self::whatIsGround);
    schema.Field("noFriction", &Self::noFriction);
    schema.Field("fullFriction", &Self::fullFriction);

    schema.Status("_sawPlayer", &Self::_sawPlayer);
    schema.Status("isGrounded", &Self::isGrounded);
    schema.Status("isOnSlope", &Self::isOnSlope);
    schema.Status("newVelocity", &Self::newVelocity);

    schema.Operation("ChangeState", &Self::ChangeState);
    schema.Operation("ChangeMoveX", &Self::ChangeMoveX);
    schema.Operation("BlockMinion", &Self::BlockMinion);
    schema.Operation("BlockAfterHitBox", &Self::BlockAfterHitBox);
    schema.Operation("ResetBigMinion", &Self::ResetBigMinion);
    schema.Operation("Initialize", &Self::Initialize);
    schema.Operation("SetInitialVariables", &Self::SetInitialVariables);
    schema.Operation("ChangeJumpForce", &Self::ChangeJumpForce);
    schema.Operation("Jump", &Self::Jump);
    schema.Operation("Dead", &Self::Dead);
}

void BigMinion::OnEnable() {
    AggroController::Instance()->AddAggro(this);
    // The minion enabled last becomes the current one. OnDisable has cleared both events, so
    // enabling again doesn't double the handlers.
    AggroController::Instance()->SetCurrentAggro(this);
}

void BigMinion::Start() {
    initialColliderSize = cc->Size();
    animator->Initialize();
    animator->SetFlipX(isRight);
    // No ChangeState leads into the first state, so its sound is started by hand.
    animator->audioController->PlaySFXIdle();
}

void BigMinion::OnDisable() {
    // Removes everyone's handlers, not just the controller's; other listeners have to subscribe
    // again after the minion is enabled.
    OnStateChanged.Clear();
    OnAggroDeath.Clear();
    // On shutdown the controller may already be gone, so it isn't asked for then.
    if (!AggroController::Quitting()) AggroController::Instance()->RemoveAggro(this);
}

void BigMinion::OnTriggerEnter(Collider& other) {
    if (other.HasTag(tags::DeadZone) && LevelEditor::IsPlaying() && cc->IsEnabled() && _deathWithDeathZone) Dead();
}

void BigMinion::Dead() {
    // Raised before the object is switched off, since OnDisable clears the handlers and nobody
    // would hear it afterwards.
    OnAggroDeath.Raise();
    rb->SetVelocity(Vec2(0.0f));
    Object().SetActive(false);
}

// Handlers run while state still holds the old value. One that calls ChangeState itself has its
// choice overwritten when this call goes on to store next.
void BigMinion::ChangeState(BigMinionState next) {
    AggroAudioController& sounds = *animator->audioController;
    if (next != state) {
        if (state == IDLE || state == FRIGHTENED || state == SARCHING || state == ANGRY) sounds.StopAllLoops();
        if (OnStateChanged.HasHandlers()) {
            Log::Info("OnStateChanged({})", EnumName(next));
            OnStateChanged.Raise(next);
        }
        PlayEntrySound(next);
    }
    // Runs for a repeated state too: changing from IDLE to IDLE makes oldState IDLE as well.
    oldState = std::exchange(state, next);
    // Stands outside the check for a change, so this sound is played on each call, even when the
    // minion was already in EDGE_SCARED.
    if (state == EDGE_SCARED) sounds.PlaySFXEdgeScared();
}

void BigMinion::PlayEntrySound(BigMinionState entered) {
    AggroAudioController& sounds = *animator->audioController;
    switch (entered) {
        case IDLE: sounds.PlaySFXIdle(); break;
        case SARCHING: sounds.PlaySFXSearching(); break;
        case ANGRY: sounds.PlaySFXAngry(); break;
        case SCREAM: sounds.PlaySFXScream(); break;
        case ATTACK_HEAD: sounds.PlaySFXHeadbutt(); break;
        case EDGE_FRONT_FALL: sounds.PlaySFXFall(); break;
        case LANDING: sounds.PlaySFXLanding(); break;
        case JUMPING:
            // ChangeState stops the loops only when leaving certain states, so a jump from any
            // other state needs this.
            sounds.StopAllLoops();
            sounds.PlaySFXJump();
            break;
        default: break;
    }
}

void BigMinion::BlockAfterHitBox() {
    _blockMinion = true;
    ChangeState(FRIGHTENED);
    StartRoutine(BlockAfterHitBoxEnumarator());
}

Routine BigMinion::BlockAfterHitBoxEnumarator() {
    // With a wait of 2 seconds the daze lasts 2.5.
    co_await Seconds(kDazeLength * waitTimeAfterDetectPlayerFirstTime);
    // Only the block is lifted; the state isn't changed here.
    _blockMinion = false;
}

void BigMinion::ResetBigMinion() {
    animator->audioController->StopAllAudios();
    rb->SetKinematic(false);
    rb->SetVelocity(Vec2(0.0f));
    _moveAxis = Vec2(0.0f);
    // Set directly and not through ChangeState, so listeners aren't told and no entry sound is
    // played; the next line starts the idle sound instead.
    state = oldState = IDLE;
    animator->audioController->PlaySFXIdle();
    _thereAreLightOnLeft = _thereAreLightOnRight = false;
    _blockSlider = _blockTojump = _sawPlayer = _attacked = _hitedPlayer = false;
    animator->Initialize();
    animator->ResetWaitVaraible();
    FlipX(false);
    // Goes back to the configured starting value, so a minion that begins blocked is blocked
    // again.
    _blockMinion = _initialBlockAggro;
    _time = 0.0f;
}

void BigMinion::FlipX(bool right) {
    // The light flags are dropped only on a real turn; a repeated call for the same side keeps
    // them.
    if (std::exchange(isRight, right) != right) _thereAreLightOnLeft = _thereAreLightOnRight = false;
    animator->SetFlipX(right);
}

// Points from the minion to the player, so a positive x means that the player is to the right.
Vec2 BigMinion::ToPlayer() const { return LevelEditor::instance->player->Position() - Position(); }

void BigMinion::Animation() {
    SceneObject& figure = animator->Object();
    // The slope angle changes sign with the facing, and off a slider the figure goes back to
    // upright.
    const float roll = onSlider ? (isRight ? slopeSideAngle : -slopeSideAngle) : 0.0f;
    // The turn is limited for each call and not by elapsed time: from 0 to 35 degrees takes four
    // calls, of 10, 10, 10 and 5.
    const float turn = Clamp(DeltaAngle(figure.LocalRotation(), roll), -kTiltPerFrame, kTiltPerFrame);
    if (turn != 0.0f) figure.SetLocalRotation(figure.LocalRotation() + turn);

    if (state == CHASING || state == WALK) animator->PlaySFXRun();
    if (const auto wanted = AnimationFor(state, animator->currentState)) animator->SetState(*wanted);
}
