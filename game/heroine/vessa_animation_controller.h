#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/heroine/state_animation.h"

class DarururAttackVessaFeedback;
class ParticleSystem;
class PlayerAudioController;
class PlayerController;
class Renderer;
class SkeletonAnimation;
class VessaDeathBehavior;
enum class GroundType;
enum class RopeType;

/// One row of the heroine's animation table.
struct VessaAnimationSet {
    static void Describe(Schema<VessaAnimationSet>& schema);

    /// Seconds after which it counts as played out.
    float PlayedOutTime() const { return duration * percentLeftAniamtion; }

    std::string name;
    StateAnimation state = StateAnimation::IDLE;
    std::string animation;
    float speed = 1.0f;
    bool isLoop = false;
    /// Holds off other requests until it has played out.
    bool waitToFinalize = false;
    float percentLeftAniamtion = 1.0f;

    /// Of `animation`, in seconds. Filled in when the scene loads.
    float duration = 0.0f;
};

/// Plays the heroine's skeleton. It decides what a request for an animation state does: redirects it, refuses it
/// while something must play out, and chains what follows. It also times her footsteps.
class VessaAnimationController : public Component {
public:
    static void Describe(Schema<VessaAnimationController>& schema);

    void Initialize();
    /// The first row of that state, or nothing.
    const VessaAnimationSet* GetAnimationSet(StateAnimation state) const;

    // A time scale of 0 stands for the row's own speed.
    void SetState(StateAnimation state, float timeScale = 0.0f) { PlayAnimation(state, timeScale); }
    void PlayAnimation(StateAnimation state, float timeScale = 0.0f);
    /// Without redirection, but under the interrupt rules.
    void SetAnimation(StateAnimation state, std::string_view animation, bool loop, bool wait, float timeScale);
    /// Past all the rules, with the row's own wait and speed.
    void SetStateImmediately(StateAnimation state);
    void StopWaitAnimation();

    void SetTimeScale(float timeScale);
    /// Freezes what is playing at that fraction of its length.
    void SetAnimationTime(float fraction);
    /// In seconds.
    float GetAnimationTime() const;
    void ChangeSkin(std::string_view skin);
    /// True faces left.
    void SetFlipX(bool flip);

    /// Pins a ladder animation to `fraction`, and sounds the rungs passed since the last call.
    void ClimbingLadder(float fraction, StateAnimation state, bool firstTime);
    /// One tick of the footstep clock.
    void PlaySFXRun(GroundType ground, RopeType rope = {});
    void ResetSFXStepsRope();
    void PlayImpactDust();

    Ref<SkeletonAnimation> skeletonAnimation;
    std::string rightSkin;
    std::string leftSkin;
    std::string currentSkin;
    StateAnimation currentState = StateAnimation::IDLE;
    std::string currentAnimation;
    Ref<PlayerAudioController> audioController;
    Ref<DarururAttackVessaFeedback> darururDeath;
    Ref<VessaDeathBehavior> vessaDeathBehavior;
    Event<> onVessaStep;

private:
    void OnLoaded() override;
    PlayerController& Player() const;

    void PlayRow(StateAnimation state, float timeScale = 0.0f);
    void RequestWalk(float timeScale);
    void RequestJogging(float timeScale);
    void Begin(StateAnimation state, std::string_view animation, bool loop, bool wait, float timeScale);
    void SortParts();

    Routine WaitAnimEnd(float timeScale, float duration);
    void ChangeSkinInTurn(float timer, float duration);
    void FollowUp();
    Routine WaitOneFrameToFlip(StateAnimation ended);

    void RestartStepCounter();
    void StepOnGround(GroundType ground, bool walking);
    void StepOnRope(RopeType rope);

    std::vector<VessaAnimationSet> animations;
    Vec3 initialXScale{1.0f};
    /// The figure is drawn in two parts, so that a rope or a carried thing can go between them.
    Ref<SkeletonAnimation> skeletonSeparator;
    Ref<Renderer> part1;
    Ref<Renderer> part2;
    Ref<ParticleSystem> impactDust;

    bool _waitAnimEnd = false;
    RoutineHandle _waitAnimEndCoroutine;
    float _climbLadderTime = 0.0f;
};
