#pragma once

#include "game/core/framework/objects.h"

/// Every sound of the heroine, and the tables by which her animation controller times her steps.
class PlayerAudioController : public Component {
public:
    static void Describe(Schema<PlayerAudioController>& schema);

    /// The surface is one global parameter: each sound that depends on it sets it just before it plays.
    void ChnageVessaSurface(GroundType ground);
    void PlaySFXRun(GroundType ground, bool walking);
    void PlaySFXCrawl(GroundType ground);
    /// `height` is from 0 to 1.
    void PlaySFXLanding(GroundType ground, float height);
    void PlaySFXJump();

    // Loops, told every frame whether they should sound.
    void PlaySFXSlider(bool play, bool grounded);
    void PlaySFXFall(bool play);
    void PlaySFXJogCoat(bool play);
    void PlaySFXRunCoat(bool play);
    void StopAllAudios();

    void PlaySFXLadderClimb();
    void PlaySFXStepLadderClimb(bool handsOnly);
    void PlaySFXEdgeGrab();
    void PlaySFXEdgeClimb();

    void PlaySFXRopetGrab();
    void PlaySFXRopeJump();
    void PlaySFXRopeMove();
    void StopSFXRopeMove();
    void PlaySFXRopeMoveDown();
    void StopSFXRopeMoveDown();
    /// These two move the sound to that fraction of its length.
    void SetPositionLeghtSFXRopeMove(float fraction);
    void SetPositionLeghtSFXRopeMoveDown(float fraction);
    Ref<SoundEmitter> Get_Sfx_RopeMove() const { return sfx_RopeMove; }
    Ref<SoundEmitter> Get_Sfx_RopeMoveDown() const { return sfx_RopeMoveDown; }
    void PlaySFXRopeHandVine();
    void PlaySFXRopeHandChain();
    void PlaySFXRopeHandRope();
    void PlaySFXRopeHandMetal();

    void PlaySFXObjectGrab();
    void PlaySFXObjectRelease();
    void PlaySFXWater();
    void PlaySFXHit();

    // These do not start again while they play.
    void PlaySFXRemovingSpirit();
    void StopSFXRemovingSpirit();
    void PlaySFXRemoveSpirit();
    void PlaySFXLift();
    void PlaySFXDeathAggro();
    void PlaySFXDeathDarurur();
    void PlaySFXDeath();
    void PlaySFXRespawn();

    // Each table lists the seconds within one loop of an animation at which a step falls, in rising order.
    // The counters beside it remember how far the loop has come.
    std::vector<float> timesToSFXOnWalk;
    int currentStepWalk = 0;
    std::vector<float> timesToSFXOnWalkSand;
    int currentStepWalkSand = 0;
    std::vector<float> timesToSFXOnWalkScaredLooking;
    int currentStepWalkScaredLooking = 0;
    std::vector<float> timesToSFXOnWalkCrawl;
    int currentStepWalkCrawl = 0;
    std::vector<float> timesToSFXOnJogging;
    int currentStepJogging = 0;
    std::vector<float> timesToSFXOnRun;
    int currentStepRun = 0;
    std::vector<float> timesToSFXOnPullPushLight;
    int currentStepPullPushLight = 0;
    std::vector<float> timesToSFXOnPullPushHeavy;
    int currentStepPullPushHeavy = 0;
    std::vector<float> timesToSFXOnJoggingObject;
    int currentStepJoggingObject = 0;
    std::vector<float> timesToSFXOnLadderClimb;
    int currentStepLadderClimbUp = 0;
    int currentStepLadderClimbDown = 0;
    std::vector<float> timesToSFXOnLadderNotFootClimb;
    int currentStepLadderNotFootClimbUp = 0;
    int currentStepLadderNotFootClimbDown = 0;
    std::vector<float> timesToSFXOnRopeClimb;
    int currentStepRopeClimbUp = 0;
    int currentStepRopeClimbDown = 0;

private:
    Ref<SoundEmitter> sfx_GroundRunStep, sfx_Crawl, sfx_Jump, sfx_Landing;
    Ref<SoundEmitter> sfx_slide, sfx_fall, sfx_jog_coat, sfx_run_coat;
    Ref<SoundEmitter> sfx_Ladder_Climb, sfx_LadderStepClimb, sfx_LadderStepNotFootClimb, sfx_EdgeGrab, sfx_EdgeClimb;
    Ref<SoundEmitter> sfx_RopeGrab, sfx_RopeJump, sfx_RopeMove, sfx_RopeMoveDown;
    Ref<SoundEmitter> sfx_RopeHandVine, sfx_RopeHandChain, sfx_RopeHandRope, sfx_RopeHandMetal;
    Ref<SoundEmitter> sfx_objectGrab, sfx_objectRelease, sfx_Lift, sfx_RemovingSpirit, sfx_RemoveSpirit;
    Ref<SoundEmitter> sfx_Water, sfx_hit, sfx_DeathAggro, sfx_DeathDarurur, sfx_Death, sfx_Respawn;
    float ropeMoveDuration = 0.0f;  // seconds
    float ropeMoveDownDuration = 0.0f;

    bool _sliding = false;
};
