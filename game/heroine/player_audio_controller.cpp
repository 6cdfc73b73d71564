/*
 * Plays her sounds through emitters assigned in the scene. One-shot sounds start on each call,
 * some start only when silent, and the looping ones follow a flag that can be passed every frame.
 * Steps, crawling and landings first set a global surface parameter. The slide keeps a flag of its
 * own, because it can end in two ways.
 */
#include "game/heroine/player_audio_controller.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_emitter.h"

REGISTER_COMPONENT(PlayerAudioController);

namespace {

// Made to be called every frame with the wanted state: a loop that already plays is not restarted,
// and a silent one is not stopped again.
void SetLooping(SoundEmitter& loop, bool play) {
    if (play) {
        loop.PlayIfSilent();
    } else if (loop.IsPlaying()) {
        loop.Stop();
    }
}

void PlayWith(SoundEmitter& emitter, float firstParameter) {
    // Set before Play, so that the sound starts with the right value instead of changing just
    // after.
    emitter.SetParameter(0, firstParameter);
    emitter.Play();
}

void Scrub(SoundEmitter& emitter, float seconds) {
    // The timeline counts in whole milliseconds. Rounding keeps a product that falls just short of
    // a whole number from losing one.
    emitter.SetTimelinePosition(static_cast<int>(std::lrint(seconds * 1000.0f)));
}

}  // namespace

void PlayerAudioController::Describe(Schema<PlayerAudioController>& schema) {
    using Self = PlayerAudioController;

    // The methods below use their emitters without a null test, so each emitter is marked as
    // required. A new one needs the same.
    schema.Field("sfx_GroundRunStep", &Self::sfx_GroundRunStep).Required();
    schema.Field("sfx_Crawl", &Self::sfx_Crawl).Required();
    schema.Field("sfx_Jump", &Self::sfx_Jump).Required();
    schema.Field("sfx_Landing", &Self::sfx_Landing).Required();
    schema.Field("sfx_slide", &Self::sfx_slide).Required();
    schema.Field("sfx_fall", &Self::sfx_fall).Required();
    schema.Field("sfx_jog_coat", &Self::sfx_jog_coat).Required();
    schema.Field("sfx_run_coat", &Self::sfx_run_coat).Required();
    schema.Field("sfx_Ladder_Climb", &Self::sfx_Ladder_Climb).Required();
    schema.Field("sfx_LadderStepClimb", &Self::sfx_LadderStepClimb).Required();
    schema.Field("sfx_LadderStepNotFootClimb", &Self::sfx_LadderStepNotFootClimb).Required();
    schema.Field("sfx_EdgeGrab", &Self::sfx_EdgeGrab).Required();
    schema.Field("sfx_EdgeClimb", &Self::sfx_EdgeClimb).Required();
    schema.Field("sfx_RopeGrab", &Self::sfx_RopeGrab).Required();
    schema.Field("sfx_RopeJump", &Self::sfx_RopeJump).Required();
    schema.Field("sfx_RopeMove", &Self::sfx_RopeMove).Required();
    schema.Field("sfx_RopeMoveDown", &Self::sfx_RopeMoveDown).Required();
    schema.Field("sfx_RopeHandVine", &Self::sfx_RopeHandVine).Required();
    schema.Field("sfx_RopeHandChain", &Self::sfx_RopeHandChain).Required();
    schema.Field("sfx_RopeHandRope", &Self::sfx_RopeHandRope).Required();
    schema.Field("sfx_RopeHandMetal", &Self::sfx_RopeHandMetal).Required();
    schema.Field("sfx_objectGrab", &Self::sfx_objectGrab).Required();
    schema.Field("sfx_objectRelease", &Self::sfx_objectRelease).Required();
    schema.Field("sfx_Lift", &Self::sfx_Lift).Required();
    schema.Field("sfx_RemovingSpirit", &Self::sfx_RemovingSpirit).Required();
    schema.Field("sfx_RemoveSpirit", &Self::sfx_RemoveSpirit).Required();
    schema.Field("sfx_Water", &Self::sfx_Water).Required();
    schema.Field("sfx_hit", &Self::sfx_hit).Required();
    schema.Field("sfx_DeathAggro", &Self::sfx_DeathAggro).Required();
    schema.Field("sfx_DeathDarurur", &Self::sfx_DeathDarurur).Required();
    schema.Field("sfx_Death", &Self::sfx_Death).Required();
    schema.Field("sfx_Respawn", &Self::sfx_Respawn).Required();

    schema.Field("timesToSFXOnWalk", &Self::timesToSFXOnWalk);
    schema.Field("timesToSFXOnWalkSand", &Self::timesToSFXOnWalkSand);
    schema.Field("timesToSFXOnWalkScaredLooking", &Self::timesToSFXOnWalkScaredLooking);
    schema.Field("timesToSFXOnWalkCrawl", &Self::timesToSFXOnWalkCrawl);
    schema.Field("timesToSFXOnJogging", &Self::timesToSFXOnJogging);
    schema.Field("timesToSFXOnRun", &Self::timesToSFXOnRun);
    schema.Field("timesToSFXOnPullPushLight", &Self::timesToSFXOnPullPushLight);
    schema.Field("timesToSFXOnPullPushHeavy", &Self::timesToSFXOnPullPushHeavy);
    schema.Field("timesToSFXOnJoggingObject", &Self::timesToSFXOnJoggingObject);
    schema.Field("timesToSFXOnLadderClimb", &Self::timesToSFXOnLadderClimb);
    schema.Field("timesToSFXOnLadderNotFootClimb", &Self::timesToSFXOnLadderNotFootClimb);
    schema.Field("timesToSFXOnRopeClimb", &Self::timesToSFXOnRopeClimb);
    // The seconds that a fraction of 1 stands for when a rope sound is moved along its timeline.
    schema.Field("ropeMoveDuration", &Self::ropeMoveDuration);
    schema.Field("ropeMoveDownDuration", &Self::ropeMoveDownDuration);

    schema.Operation("PlaySFXHit", &Self::PlaySFXHit);
    schema.Operation("StopAllAudios", &Self::StopAllAudios);
}

void PlayerAudioController::ChnageVessaSurface(GroundType ground) {
    // A value that has no name in the enum is ignored, and the last surface stays in force. The
    // enumerator's number itself is sent, so reordering GroundType changes what the sound hears.
    if (!EnumName(ground).empty()) Audio::SetGlobalParameter("VessaSurface", static_cast<float>(ground));
}

void PlayerAudioController::PlaySFXRun(GroundType ground, bool walking) {
    // The surface must be set before the step starts. The same order holds for crawling and
    // landing.
    ChnageVessaSurface(ground);
    PlayWith(*sfx_GroundRunStep, walking ? 1.0f : 0.0f);
}

void PlayerAudioController::PlaySFXCrawl(GroundType ground) {
    ChnageVessaSurface(ground);
    sfx_Crawl->Play();
}

void PlayerAudioController::PlaySFXLanding(GroundType ground, float height) {
    ChnageVessaSurface(ground);
    // The height goes to the sound as it is, without scaling or limits.
    PlayWith(*sfx_Landing, height);
}

void PlayerAudioController::PlaySFXSlider(bool play, bool grounded) {
    // Nothing to do if the sound is already as wanted. While its ending plays it still counts as
    // playing, so calls with false get past this line until it falls silent.
    if (play == sfx_slide->IsPlaying()) return;
    if (play) {
        _sliding = true;
        // Back to 0, since the last slide may have left the parameter at 1.
        PlayWith(*sfx_slide, 0.0f);
    } else if (!grounded) {
        // In the air the sound is cut at once, without its ending.
        sfx_slide->Stop();
    } else if (std::exchange(_sliding, false)) {
        // The sound then plays its own ending.
        sfx_slide->SetParameter(0, 1.0f);
    }
}

// Stops the step, jump, landing, slide, fall and coat sounds. Those for ladders, ropes, objects,
// spirits and death play on.
void PlayerAudioController::StopAllAudios() {
    for (const auto& emitter :
         {sfx_GroundRunStep, sfx_Jump, sfx_Landing, sfx_slide, sfx_fall, sfx_jog_coat, sfx_run_coat}) {
        emitter->Stop();
    }
}

// With handsOnly the sound without feet is played, otherwise the full step.
void PlayerAudioController::PlaySFXStepLadderClimb(bool handsOnly) {
    (handsOnly ? sfx_LadderStepNotFootClimb : sfx_LadderStepClimb)->Play();
}

void PlayerAudioController::SetPositionLeghtSFXRopeMove(float fraction) {
    // With ropeMoveDuration 2, a fraction of 0.25 moves the sound to 0.5 seconds, which is sent as
    // 500. This only moves the position; PlaySFXRopeMove starts the sound.
    Scrub(*sfx_RopeMove, ropeMoveDuration * fraction);
}

void PlayerAudioController::SetPositionLeghtSFXRopeMoveDown(float fraction) {
    // Works the same way, but with the length of the downward sound, which may differ.
    Scrub(*sfx_RopeMoveDown, ropeMoveDownDuration * fraction);
}

// These three take the plain state of her animation each time UpdateBodySounds runs, and
// SetLooping turns its changes into starts and stops.
void PlayerAudioController::PlaySFXFall(bool play) { SetLooping(*sfx_fall, play); }
void PlayerAudioController::PlaySFXJogCoat(bool play) { SetLooping(*sfx_jog_coat, play); }
void PlayerAudioController::PlaySFXRunCoat(bool play) { SetLooping(*sfx_run_coat, play); }

// From here to PlaySFXHit each call plays the sound without asking whether it is still sounding,
// so call these once for each event, not every frame.
void PlayerAudioController::PlaySFXJump() { sfx_Jump->Play(); }
void PlayerAudioController::PlaySFXLadderClimb() { sfx_Ladder_Climb->Play(); }
void PlayerAudioController::PlaySFXEdgeGrab() { sfx_EdgeGrab->Play(); }
void PlayerAudioController::PlaySFXEdgeClimb() { sfx_EdgeClimb->Play(); }
void PlayerAudioController::PlaySFXRopetGrab() { sfx_RopeGrab->Play(); }
void PlayerAudioController::PlaySFXRopeJump() { sfx_RopeJump->Play(); }
void PlayerAudioController::PlaySFXRopeMove() { sfx_RopeMove->Play(); }
void PlayerAudioController::PlaySFXRopeMoveDown() { sfx_RopeMoveDown->Play(); }
void PlayerAudioController::PlaySFXRopeHandVine() { sfx_RopeHandVine->Play(); }
void PlayerAudioController::PlaySFXRopeHandChain() { sfx_RopeHandChain->Play(); }
void PlayerAudioController::PlaySFXRopeHandRope() { sfx_RopeHandRope->Play(); }
void PlayerAudioController::PlaySFXRopeHandMetal() { sfx_RopeHandMetal->Play(); }
void PlayerAudioController::PlaySFXObjectGrab() { sfx_objectGrab->Play(); }
void PlayerAudioController::PlaySFXObjectRelease() { sfx_objectRelease->Play(); }
void PlayerAudioController::PlaySFXWater() { sfx_Water->Play(); }
void PlayerAudioController::PlaySFXHit() { sfx_hit->Play(); }

// From here to PlaySFXRespawn a call does nothing while the sound still plays, so a caller may
// repeat it for as long as the state lasts.
void PlayerAudioController::PlaySFXRemovingSpirit() { sfx_RemovingSpirit->PlayIfSilent(); }
void PlayerAudioController::PlaySFXRemoveSpirit() { sfx_RemoveSpirit->PlayIfSilent(); }
void PlayerAudioController::PlaySFXLift() { sfx_Lift->PlayIfSilent(); }
void PlayerAudioController::PlaySFXDeathAggro() { sfx_DeathAggro->PlayIfSilent(); }
void PlayerAudioController::PlaySFXDeathDarurur() { sfx_DeathDarurur->PlayIfSilent(); }
void PlayerAudioController::PlaySFXDeath() { sfx_Death->PlayIfSilent(); }
void PlayerAudioController::PlaySFXRespawn() { sfx_Respawn->PlayIfSilent(); }

// The rope and spirit sounds below can be broken off before they end, so each has a stop that
// matches its start.
void PlayerAudioController::StopSFXRopeMove() { sfx_RopeMove->Stop(); }
void PlayerAudioController::StopSFXRopeMoveDown() { sfx_RopeMoveDown->Stop(); }
void PlayerAudioController::StopSFXRemovingSpirit() { sfx_RemovingSpirit->Stop(); }
