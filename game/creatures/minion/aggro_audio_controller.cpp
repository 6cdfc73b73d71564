/*
 * Describes the minion's sounds to the engine and silences them in two steps. StopAllLoops ends
 * the four sounds that would otherwise go on by themselves, and StopAllAudios adds the nine
 * others. The play methods are in the header, one for each emitter.
 */
#include "game/creatures/minion/aggro_audio_controller.h"

REGISTER_COMPONENT(AggroAudioController);

void AggroAudioController::Describe(Schema<AggroAudioController>& schema) {
    using Self = AggroAudioController;
    schema.Field("sfx_Idle", &Self::sfx_Idle).Required();
    schema.Field("sfx_Run", &Self::sfx_Run).Required();
    schema.Field("sfx_Scraem", &Self::sfx_Scraem).Required();
    schema.Field("sfx_Attack", &Self::sfx_Attack).Required();
    schema.Field("sfx_EdgeScared", &Self::sfx_EdgeScared).Required();
    schema.Field("sfx_Angry", &Self::sfx_Angry).Required();
    schema.Field("sfx_Scared", &Self::sfx_Scared).Required();
    schema.Field("sfx_ScaredWalk", &Self::sfx_ScaredWalk).Required();
    schema.Field("sfx_Fall", &Self::sfx_Fall).Required();
    schema.Field("sfx_Jump", &Self::sfx_Jump).Required();
    schema.Field("sfx_Landing", &Self::sfx_Landing).Required();
    schema.Field("sfx_heatbutt", &Self::sfx_heatbutt).Required();
    schema.Field("sfx_searching", &Self::sfx_searching).Required();
    // Unlike the emitters, the step times may be left out; the lists are then empty.
    schema.Field("timesToSFXOnRun", &Self::timesToSFXOnRun);
    schema.Field("timesToSFXOnWalk", &Self::timesToSFXOnWalk);
    schema.Operation("PlaySFXIdle", &Self::PlaySFXIdle);
    schema.Operation("PlaySFXStep", &Self::PlaySFXStep);
    schema.Operation("PlaySFXScream", &Self::PlaySFXScream);
    schema.Operation("PlaySFXAttack", &Self::PlaySFXAttack);
    schema.Operation("PlaySFXEdgeScared", &Self::PlaySFXEdgeScared);
    schema.Operation("PlaySFXAngry", &Self::PlaySFXAngry);
    schema.Operation("PlaySFXScared", &Self::PlaySFXScared);
    schema.Operation("PlaySFXScaredWalk", &Self::PlaySFXScaredWalk);
    schema.Operation("PlaySFXFall", &Self::PlaySFXFall);
    schema.Operation("PlaySFXJump", &Self::PlaySFXJump);
    schema.Operation("PlaySFXLanding", &Self::PlaySFXLanding);
    schema.Operation("PlaySFXHeadbutt", &Self::PlaySFXHeadbutt);
    schema.Operation("PlaySFXSearching", &Self::PlaySFXSearching);
    schema.Operation("StopAllLoops", &Self::StopAllLoops);
    schema.Operation("StopAllAudios", &Self::StopAllAudios);
}

void AggroAudioController::StopAllLoops() {
    // The braces copy the references and not the emitters, so Stop reaches the real sounds.
    for (const Ref<SoundEmitter>& loop : {sfx_Idle, sfx_Angry, sfx_ScaredWalk, sfx_searching}) loop->Stop();
}

// The two lists together cover all thirteen emitters. A new one has to be added to one of them,
// and to the loops if it repeats, or it will play on after a reset of the minion.
void AggroAudioController::StopAllAudios() {
    StopAllLoops();
    for (const Ref<SoundEmitter>& sound :
         {sfx_Run, sfx_Scraem, sfx_Attack, sfx_EdgeScared, sfx_Scared, sfx_Fall, sfx_Jump, sfx_Landing, sfx_heatbutt}) {
        sound->Stop();
    }
}
