/*
 * Registers the six menu sounds with an operation for each, and plays a requested one from the
 * current instance.
 */
#include "game/menus/pause_audio_controller.h"

#include "engine/audio/audio.h"

REGISTER_COMPONENT(PauseAudioController);

void PauseAudioController::Describe(Schema<PauseAudioController>& schema) {
    schema.Field("confirmEventSFX", &PauseAudioController::confirmEventSFX);
    schema.Field("backEventSFX", &PauseAudioController::backEventSFX);
    schema.Field("horizontalEventSFX", &PauseAudioController::horizontalEventSFX);
    schema.Field("verticalEventSFX", &PauseAudioController::verticalEventSFX);
    schema.Field("resumeEventSFX", &PauseAudioController::resumeEventSFX);
    schema.Field("pauseEventSFX", &PauseAudioController::pauseEventSFX);
    // The handlers are static, so these lambdas ignore the component they receive. The unary plus
    // turns each into a plain function pointer.
    schema.Operation("OnConfirm", +[](PauseAudioController&) { OnConfirm(); });
    schema.Operation("OnBack", +[](PauseAudioController&) { OnBack(); });
    schema.Operation("OnHorizontal", +[](PauseAudioController&) { OnHorizontal(); });
    schema.Operation("OnVertical", +[](PauseAudioController&) { OnVertical(); });
    schema.Operation("OnResume", +[](PauseAudioController&) { OnResume(); });
    schema.Operation("OnPause", +[](PauseAudioController&) { OnPause(); });
}

void PauseAudioController::Play(SoundPath PauseAudioController::* sound) {
    // `sound` says which field to read, not what it holds, so nothing is read until an instance is
    // known to exist.
    if (instance) Audio::PlayOneShot((*instance).*sound);
}
