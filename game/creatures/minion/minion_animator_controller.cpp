/*
 * Shows the animation for each requested state from the table in `animations`. PlayAnimation finds
 * the rows, and SetAnimation drops a request that names the running animation or comes while
 * _waitAnimEnd holds. A row with waitToFinalize starts WaitAnimEnd, which lets go at the end and
 * asks for the animation that FollowUp names, so a chain such as JUMP_PREPARE to JUMP_IN runs by
 * itself. Initialize has to come before SetFlipX, which scales from the size it stores.
 */
#include "game/creatures/minion/minion_animator_controller.h"

#include "engine/animation/skeleton_animation.h"
#include "game/creatures/minion/aggro_audio_controller.h"
#include "game/creatures/minion/big_minion.h"

REGISTER_COMPONENT(MinionAnimatorController);

using enum BigMinionAnimationState;

namespace {

constexpr float kDropAtEdge = 0.1f;

// Consulted only when a waiting row ends, so an entry here has no effect for a row without
// waitToFinalize.
std::optional<BigMinionAnimationState> FollowUp(BigMinionAnimationState ended) {
    switch (ended) {
        case IDLE_SCARED: return WALK_SCARED;
        case JUMP_PREPARE: return JUMP_IN;
        case JUMP_TRANSITION: return JUMP_FALLING;
        case EDGE_SCARED: return EDGE_FALL;
        case EDGE_FALL: return EDGE_FALLING;
        case ATTACK_HEAD: return ATTACK_HEAD_STANDUP;
        default: return std::nullopt;
    }
}

}  // namespace

void BigMinionAnimationSet::Describe(Schema<BigMinionAnimationSet>& schema) {
    using Self = BigMinionAnimationSet;
    schema.Field("name", &Self::name);
    schema.Field("state", &Self::state);
    schema.Field("animation", &Self::animation).Required();
    schema.Field("speed", &Self::speed);
    schema.Field("isLoop", &Self::isLoop);
    schema.Field("waitToFinalize", &Self::waitToFinalize);
    schema.Field("percentLeftAniamtion", &Self::percentLeftAniamtion);
}

void MinionAnimatorController::Describe(Schema<MinionAnimatorController>& schema) {
    using Self = MinionAnimatorController;
    schema.Field("skeletonAnimation", &Self::skeletonAnimation).Required();
    schema.Field("bigMinionBehavior", &Self::bigMinionBehavior).Required();
    schema.Field("rootbone", &Self::rootbone).Required();
    schema.Field("animations", &Self::animations);
    schema.Field("audioController", &Self::audioController).Required();
    schema.Status("currentState", &Self::currentState);
    schema.Operation("SetState", &Self::SetState);
    schema.Operation("ResetWaitVaraible", &Self::ResetWaitVaraible);
    schema.Operation("SetTimeScale", &Self::SetTimeScale);
    schema.Operation("SetFlipX", &Self::SetFlipX);
}

void MinionAnimatorController::OnLoaded() {
    for (const BigMinionAnimationSet& row : animations) skeletonAnimation->RequireAnimation(row.animation);
}

void MinionAnimatorController::Initialize() {
    // A second call could find the object already flipped and store a mirrored scale.
    if (std::exchange(_initialized, true)) return;
    initialXScale = Object().LocalScale();
    // Nothing is played: the idle animation is taken as running, so a first request for it returns
    // early in SetAnimation.
    if (const BigMinionAnimationSet* idle = GetAnimationSet(IDLE)) currentAnimation = idle->animation;
}

const BigMinionAnimationSet* MinionAnimatorController::GetAnimationSet(BigMinionAnimationState state) const {
    const auto found = std::ranges::find(animations, state, &BigMinionAnimationSet::state);
    return found == animations.end() ? nullptr : &*found;
}

void MinionAnimatorController::PlayAnimation(BigMinionAnimationState state, float timeScale) {
    for (const BigMinionAnimationSet& row : animations) {
        if (row.state == state) SetAnimation(row, timeScale != 0.0f ? timeScale : row.speed);
    }
}

void MinionAnimatorController::SetAnimation(const BigMinionAnimationSet& row, float timeScale) {
    // Names are compared, not states, so when two states share an animation currentState stays at
    // the first.
    if (row.animation == currentAnimation) return;
    // A touchdown may cut the jump transition short; without this its wait would refuse the
    // landing.
    if (currentState == JUMP_TRANSITION && (row.state == JUMP_LANDING || row.state == IDLE)) ResetWaitVaraible();
    if (_waitAnimEnd) return;

    skeletonAnimation->SetAnimation(0, row.animation, row.isLoop);
    SetTimeScale(timeScale);
    currentAnimation = row.animation;
    currentState = row.state;
    if (row.waitToFinalize) _waitAnimEndCoroutine = StartRoutine(WaitAnimEnd(timeScale));
}

Routine MinionAnimatorController::WaitAnimEnd(float timeScale) {
    _waitAnimEnd = true;
    const BigMinionAnimationState playing = currentState;
    const BigMinionAnimationSet& row = *GetAnimationSet(playing);
    // An animation of 2 seconds with a share of 0.5 ends after 1 second of its own time, which at
    // a time scale of 2 is half a second of play.
    const float duration = skeletonAnimation->RequireAnimation(row.animation).duration * row.percentLeftAniamtion;
    for (float time = 0.0f; time < duration; time += Time::Delta() * timeScale) co_await NextFrame();

    // Nothing follows a fall on its face but a reset.
    if (playing == EDGE_FRONT_FALL) co_return;
    // Must be cleared before the follow-up is requested, or SetAnimation would refuse it.
    _waitAnimEnd = false;
    if (playing == IDLE_SCARED) audioController->PlaySFXScaredWalk();
    if (playing == ATTACK_HEAD_STANDUP) bigMinionBehavior->ChangeState(BigMinionState::IDLE);
    if (playing == EDGE_SCARED) StartRoutine(TumbleOffEdge());
    if (const auto next = FollowUp(playing)) SetState(*next);
}

/// The animation has carried the figure over the edge, and the body now joins it there.
Routine MinionAnimatorController::TumbleOffEdge() {
    bigMinionBehavior->ChangeState(BigMinionState::EDGE_FALLING);
    bigMinionBehavior->rb->SetSimulated(true);
    skeletonAnimation->HoldDisplacedPose();
    co_await NextFrame();
    bigMinionBehavior->Object().SetPosition(rootbone->Position() + kDown * kDropAtEdge);
}

void MinionAnimatorController::ResetWaitVaraible() {
    // Stopping the routine also drops its follow-up and keeps it from releasing a later
    // animation's wait.
    _waitAnimEndCoroutine.Stop();
    _waitAnimEnd = false;
}

void MinionAnimatorController::SetTimeScale(float timeScale) { skeletonAnimation->timeScale = timeScale; }

void MinionAnimatorController::SetFlipX(bool right) {
    Object().SetLocalScale({right ? -initialXScale.x : initialXScale.x, initialXScale.y});
}

void MinionAnimatorController::PlaySFXRun() {
    if (currentState == RUN) TimeSteps(audioController->timesToSFXOnRun, audioController->currentStepRun);
    if (currentState == WALK) TimeSteps(audioController->timesToSFXOnWalk, audioController->currentStepWalk);
}

// Walks the ascending times once per loop. With steps at 0.2 and 0.6 in a 1 second loop, track
// time 3.25 gives 0.25 and sounds the first; after the second the index stays past the end until
// the position falls below 0.2. The first time must therefore be above 0.
void MinionAnimatorController::TimeSteps(const std::vector<float>& times, int& nextStep) {
    if (times.empty()) return;
    const TrackEntry& track = skeletonAnimation->Track();
    const float time = Repeat(track.trackTime, track.Duration());
    if (nextStep >= std::ssize(times)) {
        if (time < times.front()) nextStep = 0;
    } else if (time >= times[nextStep]) {
        audioController->PlaySFXStep();
        ++nextStep;
    }
}
