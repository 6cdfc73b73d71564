/*
 * Gives each minion sound a play method and holds the footstep timing as public data. The methods
 * here neither read nor advance the step lists and their indices; that is left to the code that
 * times the steps.
 */
#pragma once

#include "engine/audio/sound_emitter.h"

/// The minion's sounds, and where its footsteps fall.
class AggroAudioController : public Component {
public:
    static void Describe(Schema<AggroAudioController>& schema);

    // The play methods use their emitters without a check, relying on Describe marking each as
    // required.
    void PlaySFXIdle() { sfx_Idle->Play(); }
    void PlaySFXStep() { sfx_Run->Play(); }
    void PlaySFXScream() { sfx_Scraem->Play(); }
    void PlaySFXAttack() { sfx_Attack->Play(); }
    void PlaySFXEdgeScared() { sfx_EdgeScared->Play(); }
    void PlaySFXAngry() { sfx_Angry->Play(); }
    void PlaySFXScared() { sfx_Scared->Play(); }
    void PlaySFXScaredWalk() { sfx_ScaredWalk->Play(); }
    void PlaySFXFall() { sfx_Fall->Play(); }
    void PlaySFXJump() { sfx_Jump->Play(); }
    void PlaySFXLanding() { sfx_Landing->Play(); }
    void PlaySFXHeadbutt() { sfx_heatbutt->Play(); }
    void PlaySFXSearching() { sfx_searching->Play(); }

    // Lets the one-shot sounds ring out, which a change of state relies on.
    void StopAllLoops();
    void StopAllAudios();

    // Seconds into each cycle, rising, and the next to sound.
    std::vector<float> timesToSFXOnRun;
    // Has to stay below the size of its list before it is used as an index.
    int currentStepRun = 0;
    std::vector<float> timesToSFXOnWalk;
    int currentStepWalk = 0;

private:
    // These loop.
    Ref<SoundEmitter> sfx_Idle;
    Ref<SoundEmitter> sfx_Angry;
    Ref<SoundEmitter> sfx_ScaredWalk;
    Ref<SoundEmitter> sfx_searching;

    Ref<SoundEmitter> sfx_Run;
    Ref<SoundEmitter> sfx_Scraem;
    Ref<SoundEmitter> sfx_Attack;
    Ref<SoundEmitter> sfx_EdgeScared;
    Ref<SoundEmitter> sfx_Scared;
    Ref<SoundEmitter> sfx_Fall;
    Ref<SoundEmitter> sfx_Jump;
    Ref<SoundEmitter> sfx_Landing;
    Ref<SoundEmitter> sfx_heatbutt;
};
