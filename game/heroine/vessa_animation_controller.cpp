/*
 * Turns requests for an animation state into clips on the skeleton. A request is redirected by
 * what is playing, then refused, let through or held off. A clip that must play out starts a
 * routine that holds off later requests, and at its end completes a turn or asks for the
 * successor. The whole path shares currentState, currentAnimation and _waitAnimEnd. OnLoaded has
 * to measure the rows before a wait can be timed, and Initialize relies on the IDLE row that
 * OnLoaded requires.
 */
#include "game/heroine/vessa_animation_controller.h"

#include <algorithm>

#include "engine/animation/skeleton_animation.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/heroine/darurur_attack_vessa_feedback.h"
#include "game/heroine/player_audio_controller.h"
#include "game/heroine/player_controller.h"
#include "game/heroine/states/falling_state.h"
#include "game/heroine/states/slide_state.h"
#include "game/heroine/vessa_animation_rules.h"
#include "game/heroine/vessa_death_behavior.h"

using enum StateAnimation;
using namespace vessa_animation;

REGISTER_COMPONENT(VessaAnimationController);

namespace {

constexpr float kRopeOutBackExtraWait = 0.1f;  // seconds
// The shares of a turn after which she wears the other side's skin.
constexpr float kLeftSkinShare = 1.0f / 1.8f;
constexpr float kRightSkinShare = 1.0f / 2.2f;

}  // namespace

void VessaAnimationSet::Describe(Schema<VessaAnimationSet>& schema) {
    schema.Field("name", &VessaAnimationSet::name);
    schema.Field("state", &VessaAnimationSet::state).Required();
    schema.Field("animation", &VessaAnimationSet::animation).Required();
    schema.Field("speed", &VessaAnimationSet::speed);
    schema.Field("isLoop", &VessaAnimationSet::isLoop);
    schema.Field("waitToFinalize", &VessaAnimationSet::waitToFinalize);
    schema.Field("percentLeftAniamtion", &VessaAnimationSet::percentLeftAniamtion);
}

void VessaAnimationController::Describe(Schema<VessaAnimationController>& schema) {
    using Self = VessaAnimationController;
    schema.Field("skeletonAnimation", &Self::skeletonAnimation).Required();
    schema.Field("animations", &Self::animations).Required();
    schema.Field("rightSkin", &Self::rightSkin).Required();
    schema.Field("leftSkin", &Self::leftSkin).Required();
    schema.Field("skeletonSeparator", &Self::skeletonSeparator);
    schema.Field("part1", &Self::part1).Required();
    schema.Field("part2", &Self::part2).Required();
    schema.Field("audioController", &Self::audioController);
    schema.Field("impactDust", &Self::impactDust);
    schema.Field("darururDeath", &Self::darururDeath);
    schema.Field("vessaDeathBehavior", &Self::vessaDeathBehavior);
    schema.Status("currentState", &Self::currentState);
    schema.Status("currentAnimation", &Self::currentAnimation);
    schema.Status("currentSkin", &Self::currentSkin);

    schema.Operation("SetState", +[](Self& self, StateAnimation state) { self.SetState(state); });
    schema.Operation("PlayAnimation", &Self::PlayAnimation);
    schema.Operation("SetStateImmediately", &Self::SetStateImmediately);
    schema.Operation("StopWaitAnimation", &Self::StopWaitAnimation);
    schema.Operation("SetTimeScale", &Self::SetTimeScale);
    schema.Operation("SetAnimationTime", &Self::SetAnimationTime);
    schema.Operation("ChangeSkin", &Self::ChangeSkin);
    schema.Operation("SetFlipX", &Self::SetFlipX);
    schema.Operation("PlayImpactDust", &Self::PlayImpactDust);
}

void VessaAnimationController::OnLoaded() {
    if (!skeletonAnimation) return;
    for (VessaAnimationSet& row : animations) {
        // PlayedOutTime multiplies this, so a row left at 0 would give WaitAnimEnd nothing to wait
        // for.
        row.duration = skeletonAnimation->RequireAnimation(row.animation).duration;
    }
    for (const StateAnimation state : RequiredRows()) {
        Require(GetAnimationSet(state), fmt::format("animations: there is no row for {}", EnumName(state)));
    }
    for (const std::string& skin : {rightSkin, leftSkin}) {
        Require(skeletonAnimation->Data().FindSkin(skin), fmt::format("unknown skin \"{}\"", skin));
    }
    // She may be reset, and so turned to the right, before she is initialised.
    initialXScale = Object().LocalScale3();
}

PlayerController& VessaAnimationController::Player() const { return *Ref(Object().GetInParents<PlayerController>()); }

void VessaAnimationController::Initialize() {
    initialXScale = Object().LocalScale3();
    // Takes the magnitude, because SetFlipX multiplies by -1 to face left; a mirrored starting
    // scale would turn both sides round.
    initialXScale.x = std::abs(initialXScale.x);
    // With the clip noted here, the IDLE request below finds it already current and only sets its
    // speed.
    currentAnimation = GetAnimationSet(IDLE)->animation;
    SetState(IDLE);
}

const VessaAnimationSet* VessaAnimationController::GetAnimationSet(StateAnimation state) const {
    const auto row = std::find_if(animations.begin(), animations.end(),
                                  [state](const VessaAnimationSet& candidate) { return candidate.state == state; });
    return row == animations.end() ? nullptr : &*row;
}

void VessaAnimationController::PlayAnimation(StateAnimation state, float timeScale) {
    switch (state) {
        // A jogging turn is brought to rest through JOGGING_END instead of cutting straight to
        // IDLE.
        case IDLE: return PlayRow(IsJoggingTurn(currentState) ? JOGGING_END : IDLE);
        case WALK: return RequestWalk(timeScale);
        case JOGGING: return RequestJogging(timeScale);
        default: return PlayRow(state, timeScale);
    }
}

void VessaAnimationController::RequestWalk(float timeScale) {
    // Already under way, so START_WALK is skipped. If START_WALK is itself still playing out, this
    // request is dropped, and FollowUp asks for WALK when it ends.
    if (IsJoggingTurn(currentState) || IsOneOf(currentState, WALK, JOGGING, START_WALK))
        return PlayRow(WALK, timeScale);
    if (currentState == END_WALK) _waitAnimEnd = false;
    PlayRow(START_WALK);
}

void VessaAnimationController::RequestJogging(float timeScale) {
    if (IsJoggingTurn(currentState) || IsOneOf(currentState, JOGGING, START_JOGGING))
        return PlayRow(JOGGING, timeScale);
    // START_JOGGING does not interrupt JOGGING_END, whose wait has no end of its own, so without
    // this the request would be held off.
    if (currentState == JOGGING_END) _waitAnimEnd = false;

    const float input = Player().GetMoveAxis().x;
    const bool facesLeft = Player().GetFlipX();
    // Only input against her facing needs a turn: input 1 while she faces left plays the turn to
    // the right, and input 1 while she faces right falls through to START_JOGGING. The passed time
    // scale is not used for these lead-ins, which run at their rows' own speed.
    if (input > 0.0f && facesLeft) return PlayRow(FLIP_TO_RIGHT_JOGGING);
    if (input < 0.0f && !facesLeft) return PlayRow(FLIP_TO_LEFT_JOGGING);
    PlayRow(START_JOGGING);
}

void VessaAnimationController::PlayRow(StateAnimation state, float timeScale) {
    const VessaAnimationSet* row = GetAnimationSet(state);
    // A state without a row is ignored, and what is playing goes on.
    if (!row) return;
    SetAnimation(state, row->animation, row->isLoop, row->waitToFinalize, timeScale == 0.0f ? row->speed : timeScale);
}

void VessaAnimationController::SetAnimation(StateAnimation state, std::string_view animation, bool loop, bool wait,
                                            float timeScale) {
    // Compares clips, not states. A repeated request therefore does not restart the clip, and
    // where two states share one, currentState stays as it was. A wait in progress keeps counting
    // at the speed it began with.
    if (animation == currentAnimation) return SetTimeScale(timeScale);
    // Interrupts sees only animation states, so the slide, which is a player state, has to be
    // tested here.
    if (currentState == START_WALK && Player().IsIn<SlideState>()) StopWaitAnimation();
    // Refusal comes before interruption, so that a refused request leaves the running wait
    // untouched.
    if (Refuses(currentState, state)) return;
    if (Interrupts(currentState, state)) StopWaitAnimation();
    // A request that is held off is dropped, not queued.
    if (!_waitAnimEnd) Begin(state, animation, loop, wait, timeScale);
}

void VessaAnimationController::SetStateImmediately(StateAnimation state) {
    const VessaAnimationSet* row = GetAnimationSet(state);
    // Even the immediate path keeps the rule that death gives way only to IDLE.
    if (!row || (currentState == AGGRO_DEAD && state != IDLE)) return;
    StopWaitAnimation();
    Begin(state, row->animation, row->isLoop, row->waitToFinalize, row->speed);
}

void VessaAnimationController::Begin(StateAnimation state, std::string_view animation, bool loop, bool wait,
                                     float timeScale) {
    // Has to be stored first: SortParts, RestartStepCounter and the wait all read currentState
    // rather than a parameter.
    currentState = state;
    currentAnimation = animation;
    SortParts();
    skeletonAnimation->SetAnimation(0, animation, loop);
    SetTimeScale(timeScale);
    RestartStepCounter();

    const VessaAnimationSet* row = GetAnimationSet(state);
    // An earlier wait whose flag was merely cleared runs on beside this one.
    if (wait && row) _waitAnimEndCoroutine = StartRoutine(WaitAnimEnd(timeScale, row->PlayedOutTime()));
}

void VessaAnimationController::SortParts() {
    // IDLE gives the parts orders 1 and 2, and PUSH_HEAVY gives -1 and 4. For the other gripping
    // states part2 keeps the order it had, so IDLE_HOLDOBJECT after IDLE gives -1 and 2.
    const bool gripping = IsGripping(currentState);
    part1->sortingOrder = gripping ? -1 : 1;
    if (!gripping) part2->sortingOrder = 2;
    if (IsPushOrPull(currentState)) part2->sortingOrder = 4;
}

void VessaAnimationController::StopWaitAnimation() {
    // Both steps are needed: the flag is what holds off requests, and a routine left running would
    // still reach FollowUp and ask for a successor.
    _waitAnimEnd = false;
    _waitAnimEndCoroutine.Stop();
}

Routine VessaAnimationController::WaitAnimEnd(float timeScale, float duration) {
    _waitAnimEnd = true;
    if (currentState == ROPE_OUT_BACK) duration += kRopeOutBackExtraWait;
    for (float timer = 0.0f; timer < duration;) {
        co_await NextFrame();
        // Time is counted in clip seconds, so 1.2 seconds at time scale 2 are over after 0.6 real
        // ones. In a holding state the timer stands still and the loop goes on until something
        // stops it or changes the state.
        if (!HoldsUntilInterrupted(currentState)) timer += Time::Delta() * timeScale;
        ChangeSkinInTurn(timer, duration);
    }
    FollowUp();
}

void VessaAnimationController::ChangeSkinInTurn(float timer, float duration) {
    // In a turn of 0.9 seconds the left skin comes at 0.5 seconds and the right one at about 0.41.
    if (IsLeftTurn(currentState) && timer >= duration * kLeftSkinShare) ChangeSkin(leftSkin);
    if (IsRightTurn(currentState) && timer >= duration * kRightSkinShare) ChangeSkin(rightSkin);
}

void VessaAnimationController::FollowUp() {
    // Copied, because the calls below can change currentState.
    const StateAnimation ended = currentState;
    // The flag stays up, so death goes on holding off ordinary requests after it has played out;
    // IDLE gets through by way of Interrupts.
    if (ended == AGGRO_DEAD) return;
    if (IsLeftTurn(ended) || IsRightTurn(ended)) {
        // Her facing changes now, but the skeleton is mirrored later, by WaitOneFrameToFlip, so
        // that the turn's last pose is not shown the wrong way round.
        Player().SetFlipX(IsLeftTurn(ended), /*flipSkeleton=*/false);
        StartRoutine(WaitOneFrameToFlip(ended));
        // Only now, so that the END_WALK after a walking turn does not hold her up.
        _waitAnimEnd = false;
        return;
    }

    // Has to come before the requests below, which SetAnimation would otherwise hold off.
    _waitAnimEnd = false;
    if (ended == ROPE_OUT_BACK) {
        // Inverted rather than set, since ROPE_OUT_BACK has no separate left and right states to
        // read the side from.
        Player().SetFlipX(!Player().GetFlipX(), /*flipSkeleton=*/false);
        PlayAnimation(JUMP_FALL_TRANSITION);
        StartRoutine(WaitOneFrameToFlip(currentState));
    } else if (ended == EDGE_HOLD_TRASITION) {
        PlayAnimation(Player().IsIn<FallingState>() ? JUMPING_FALL : EDGE_HOLD_IDLE);
    } else if (const auto next = Successor(ended)) {
        PlayAnimation(*next);
    }
}

Routine VessaAnimationController::WaitOneFrameToFlip(StateAnimation ended) {
    // After a jogging turn the skeleton is mirrored only once another state has begun. The other
    // turns, and the way off a rope, are mirrored one frame later.
    if (IsJoggingTurn(ended)) {
        while (currentState == ended) co_await NextFrame();
    } else {
        skeletonAnimation->HoldDisplacedPose();
        // Only the walking turns end in END_WALK. It is started past the rules because the turn's
        // wait still holds off ordinary requests.
        if (IsOneOf(ended, FLIP_TO_RIGHT, FLIP_TO_LEFT)) SetStateImmediately(END_WALK);
        co_await NextFrame();
    }
    // Reads the facing again instead of deriving it from the ended state, so that a change made
    // during the wait is respected.
    Player().SetFlipX(Player().GetFlipX(), /*flipSkeleton=*/true);
}

void VessaAnimationController::SetTimeScale(float timeScale) { skeletonAnimation->timeScale = timeScale; }

void VessaAnimationController::SetAnimationTime(float fraction) {
    TrackEntry& track = skeletonAnimation->Track();
    // Stops the track itself, not the skeleton's time scale that SetTimeScale writes. A fraction
    // of 0.25 in a clip of 2 seconds then pins it at 0.5 seconds.
    track.timeScale = 0.0f;
    track.trackTime = Clamp01(fraction) * track.Duration();
}

float VessaAnimationController::GetAnimationTime() const { return skeletonAnimation->Track().trackTime; }

void VessaAnimationController::ChangeSkin(std::string_view skin) {
    skeletonAnimation->SetSkin(skin);
    currentSkin = skeletonAnimation->SkinName();
}

void VessaAnimationController::SetFlipX(bool flip) {
    // Starts from the stored scale, not the present one, so repeated calls do not toggle her: with
    // a stored x of 0.5, true gives -0.5 however often it is called.
    Object().SetLocalScale3(initialXScale * Vec3(flip ? -1.0f : 1.0f, 1.0f, 1.0f));
}

void VessaAnimationController::PlayImpactDust() {
    if (impactDust) impactDust->Play();
}
