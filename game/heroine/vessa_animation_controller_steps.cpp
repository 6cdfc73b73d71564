// The sounds that keep time with the heroine's animations: footsteps, rungs and hands on a rope.

#include "engine/animation/skeleton_animation.h"
#include "game/heroine/player_audio_controller.h"
#include "game/heroine/vessa_animation_controller.h"
#include "game/puzzles/rope/rope_type.h"

using enum StateAnimation;

namespace {

// All in seconds.
constexpr float kScaredStepWindow = 0.03f;
constexpr float kRungWindow = 0.05f;
constexpr float kHandRungWindow = 0.03f;
constexpr float kHandRungLeadGoingDown = 0.08f;

/// Steps sound in the table's order, at most one a tick, and start over when the loop has wrapped.
bool NextStepIsDue(float time, const std::vector<float>& times, int& counter) {
    // With times 0.2 and 0.7, the counter goes to 1 at the first tick from 0.2 on and to 2 from
    // 0.7 on. It then waits until the time drops below 0.2, and the tick that sees this only
    // resets it. An empty table never has a step due.
    if (counter >= std::ssize(times)) {
        if (!times.empty() && time < times.front()) counter = 0;
        return false;
    }
    if (time < times[counter]) return false;
    ++counter;
    return true;
}

/// Calls `step` for each entry near `time` but the one that sounded last, and notes it in `last`.
template <class Step>
void ForStepsNear(float time, float window, const std::vector<float>& times, int& last, Step step) {
    for (int i = 0; i < std::ssize(times); ++i) {
        // Several ticks can fall within one window; skipping the last entry keeps them to a single
        // sound. With an entry at 0.40 and a window of 0.03, ticks at 0.38, 0.40 and 0.42 sound it
        // once.
        if (i == last || std::abs(time - times[i]) > window) continue;
        last = i;
        step(i);
    }
}

}  // namespace

void VessaAnimationController::ClimbingLadder(float fraction, StateAnimation state, bool firstTime) {
    const bool handsOnly = state == CLIMBING_LADDER_UP_NOTFOOT;
    // Any state but the two ladder climbs gets no row, and so only resets the remembered time.
    const VessaAnimationSet* row = handsOnly || state == CLIMBING_LADDER_UP ? GetAnimationSet(state) : nullptr;
    const float time = row ? Clamp01(fraction) * row->duration : 0.0f;
    // Stored before any return, so that the next call measures its direction from this one.
    // Without a row the stored time is 0.
    const float before = std::exchange(_climbLadderTime, time);
    if (!row) return;
    skeletonAnimation->Track().timeScale = 0.0f;
    skeletonAnimation->Track().trackTime = time;
    // The first call only sets the pose, as the stored time belongs to an earlier climb. An
    // unchanged time means that she hangs still, so there is no direction to sound.
    if (firstTime || time == before || !audioController) return;

    PlayerAudioController& audio = *audioController;
    const std::vector<float>& times = handsOnly ? audio.timesToSFXOnLadderNotFootClimb : audio.timesToSFXOnLadderClimb;
    // Each direction remembers its own last rung, and full climbing and hands-only climbing keep
    // separate pairs.
    int& lastUp = handsOnly ? audio.currentStepLadderNotFootClimbUp : audio.currentStepLadderClimbUp;
    int& lastDown = handsOnly ? audio.currentStepLadderNotFootClimbDown : audio.currentStepLadderClimbDown;
    const float window = handsOnly ? kHandRungWindow : kRungWindow;
    const int lastRung = static_cast<int>(times.size()) - 1;
    if (time > before) {
        ForStepsNear(time, window, times, lastUp, [&](int rung) {
            audio.PlaySFXStepLadderClimb(handsOnly);
            lastDown = rung == lastRung ? 0 : rung - 1;
        });
    } else {
        // The lead makes hand sounds come later on the way down. A rung at 0.50 is first heard
        // when the time has fallen to 0.45, where without the lead it would be 0.53.
        ForStepsNear(time + (handsOnly ? kHandRungLeadGoingDown : 0.0f), window, times, lastDown, [&](int rung) {
            audio.PlaySFXStepLadderClimb(handsOnly);
            lastUp = rung == 0 ? lastRung : rung - 1;
        });
    }
}

void VessaAnimationController::PlaySFXRun(GroundType ground, RopeType rope) {
    const VessaAnimationSet* row = GetAnimationSet(currentState);
    if (!row || !audioController) return;
    PlayerAudioController& audio = *audioController;
    const float played = GetAnimationTime();
    // The track's time can run on past the clip's length, while the step tables cover a single
    // pass: 2.5 seconds into a clip of 1 second is looked up as 0.5.
    const float time = played > row->duration ? Repeat(played, row->duration) : played;
    const auto stepIfDue = [&](const std::vector<float>& times, int& counter, bool walking) {
        if (NextStepIsDue(time, times, counter)) StepOnGround(ground, walking);
    };

    switch (currentState) {
        case WALK: return stepIfDue(audio.timesToSFXOnWalk, audio.currentStepWalk, true);
        case WALK_SAND: return stepIfDue(audio.timesToSFXOnWalkSand, audio.currentStepWalkSand, true);
        case CROUCHED_WALK: return stepIfDue(audio.timesToSFXOnWalkCrawl, audio.currentStepWalkCrawl, true);
        case JOGGING: return stepIfDue(audio.timesToSFXOnJogging, audio.currentStepJogging, false);
        case RUN: return stepIfDue(audio.timesToSFXOnRun, audio.currentStepRun, false);
        // Pushing and pulling share a table and a counter, so a change between them carries on the
        // count.
        case PUSH_HEAVY:
        case PULL_HEAVY: return stepIfDue(audio.timesToSFXOnPullPushHeavy, audio.currentStepPullPushHeavy, false);
        case PUSH_LIGHT:
        case PULL_LIGHT: return stepIfDue(audio.timesToSFXOnPullPushLight, audio.currentStepPullPushLight, false);
        case RUN_HOLDOBJECT: {
            // Nothing resets this counter when the animation starts, so that it has to notice by itself.
            int& counter = audio.currentStepJoggingObject;
            // A time before the step that sounded last means that the clip has wrapped or begun
            // again. With times 0.2 and 0.6, a counter of 2 and a time of 0.05 go back to 0.
            if (counter > 0 && time < audio.timesToSFXOnJoggingObject.at(counter - 1)) counter = 0;
            return stepIfDue(audio.timesToSFXOnJoggingObject, counter, true);
        }
        case WALK_SCARED_LOOKING:
            return ForStepsNear(time, kScaredStepWindow, audio.timesToSFXOnWalkScaredLooking,
                                audio.currentStepWalkScaredLooking, [&](int) { StepOnGround(ground, true); });
        case CLIMBING_ROPE_UP:
            // Up and down read the same table but count separately.
            if (NextStepIsDue(time, audio.timesToSFXOnRopeClimb, audio.currentStepRopeClimbUp)) StepOnRope(rope);
            return;
        case CLIMBING_ROPE_DOWN:
            if (NextStepIsDue(time, audio.timesToSFXOnRopeClimb, audio.currentStepRopeClimbDown)) StepOnRope(rope);
            return;
        default: return;
    }
}

// Relies on PlaySFXRun having returned already when there is no audioController. Listeners hear of
// the step whichever sound follows.
void VessaAnimationController::StepOnGround(GroundType ground, bool walking) {
    onVessaStep.Raise();
    if (currentState == CROUCHED_WALK) {
        audioController->PlaySFXCrawl(ground);
    } else {
        audioController->PlaySFXRun(ground, walking);
    }
}

void VessaAnimationController::StepOnRope(RopeType rope) {
    switch (rope) {
        case RopeType::CHAIN: return audioController->PlaySFXRopeHandChain();
        case RopeType::VINE: return audioController->PlaySFXRopeHandVine();
        case RopeType::ROPE: return audioController->PlaySFXRopeHandRope();
        case RopeType::METAL: return audioController->PlaySFXRopeHandMetal();
    }
}

void VessaAnimationController::RestartStepCounter() {
    if (!audioController) return;
    // A walk broken off after the first of two steps leaves the counter at 1, and the next walk
    // would miss its first step without this.
    if (currentState == WALK) audioController->currentStepWalk = 0;
    if (currentState == RUN || currentState == RUN_HOLDOBJECT) audioController->currentStepRun = 0;
    if (currentState == JOGGING) audioController->currentStepJogging = 0;
}

void VessaAnimationController::ResetSFXStepsRope() {
    if (!audioController) return;
    // Begin leaves the rope counters alone, so they carry over from one climb to the next until
    // this is called.
    audioController->currentStepRopeClimbUp = 0;
    audioController->currentStepRopeClimbDown = 0;
}
