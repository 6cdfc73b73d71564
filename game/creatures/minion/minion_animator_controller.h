#pragma once

#include "engine/scene/component.h"

class AggroAudioController;
class BigMinion;
class SkeletonAnimation;

enum class BigMinionAnimationState {
    IDLE,
    IDLE_SCARED,
    IDLE_SARSHING,
    IDLE_ANGRY,
    WALK,
    WALK_SCARED,
    RUN,
    JUMP_PREPARE,
    JUMP_IN,
    JUMP_TRANSITION,
    JUMP_FALLING,
    JUMP_LANDING,
    SLIDE,
    SCREAM,
    EDGE_SCARED,
    EDGE_FALL,
    EDGE_FALLING,
    ATTACK,
    ATTACK_HEAD,
    ATTACK_HEAD_STANDUP,
    EDGE_FRONT_FALL,
};

/// How one animation state is shown.
struct BigMinionAnimationSet {
    static void Describe(Schema<BigMinionAnimationSet>& schema);

    std::string name;
    BigMinionAnimationState state = BigMinionAnimationState::IDLE;
    std::string animation;
    float speed = 1.0f;
    bool isLoop = false;
    /// No other animation starts until it has ended.
    bool waitToFinalize = false;
    /// The share of its duration that counts as its end.
    float percentLeftAniamtion = 1.0f;
};

/// Plays the minion's skeleton from a table, chains the animations that lead into others, and times its footsteps.
/// It sits on the skeleton's object, which faces left as the scene places it.
class MinionAnimatorController : public Component {
public:
    static void Describe(Schema<MinionAnimatorController>& schema);

    /// Only the first call does anything.
    void Initialize();
    /// The first row for that state, or nothing.
    const BigMinionAnimationSet* GetAnimationSet(BigMinionAnimationState state) const;

    /// A time scale of 0 stands for the row's own speed.
    void PlayAnimation(BigMinionAnimationState state, float timeScale);
    void SetState(BigMinionAnimationState state, float timeScale = 0.0f) { PlayAnimation(state, timeScale); }
    /// Lets the next request through, though an animation was to finish first.
    void ResetWaitVaraible();
    void SetTimeScale(float timeScale);
    void SetFlipX(bool right);
    /// Sounds a step if the walk or the run has reached one.
    void PlaySFXRun();

    BigMinionAnimationState currentState = BigMinionAnimationState::IDLE;
    Ref<AggroAudioController> audioController;

private:
    void OnLoaded() override;

    void SetAnimation(const BigMinionAnimationSet& row, float timeScale);
    Routine WaitAnimEnd(float timeScale);
    Routine TumbleOffEdge();
    void TimeSteps(const std::vector<float>& times, int& nextStep);

    Ref<SkeletonAnimation> skeletonAnimation;
    Ref<BigMinion> bigMinionBehavior;
    Ref<SceneObject> rootbone;
    std::vector<BigMinionAnimationSet> animations;

    std::string currentAnimation;
    Vec2 initialXScale{1.0f};
    bool _initialized = false;
    bool _waitAnimEnd = false;
    RoutineHandle _waitAnimEndCoroutine;
};
