/*
 * Starts one emitter when the component is enabled and stops it on disabling, passing over an
 * emitter that is gone by then.
 */
#include "game/core/audio/play_audio_on_enable.h"

REGISTER_COMPONENT(PlayAudioOnEnable);

void PlayAudioOnEnable::Describe(Schema<PlayAudioOnEnable>& schema) {
    schema.Field("sfx_audio", &PlayAudioOnEnable::sfx_audio).Required();
}

void PlayAudioOnEnable::OnEnable() { sfx_audio->Play(); }

void PlayAudioOnEnable::OnDisable() {
    if (sfx_audio) sfx_audio->Stop();
}
