/*
 * Passes play and stop requests from scene operations on to a configured list of emitters, whose
 * order gives each sound its index.
 */
#include "game/core/audio/play_audio_emitter.h"

REGISTER_COMPONENT(PlayAudioEmitter);

void PlayAudioEmitter::Describe(Schema<PlayAudioEmitter>& schema) {
    schema.Field("audios", &PlayAudioEmitter::audios);
    schema.Operation("PlayAudio", &PlayAudioEmitter::PlayAudio);
    schema.Operation("PlayAllAudio", &PlayAudioEmitter::PlayAllAudio);
    schema.Operation("StopAll", &PlayAudioEmitter::StopAll);
}

void PlayAudioEmitter::PlayAudio(int index) {
    // With three sounds, 0 to 2 play, while -1 and 3 are logged and play nothing.
    if (index < 0 || index >= std::ssize(audios)) return LogError(fmt::format("there is no sound {}", index));
    audios[index]->Play();
}

void PlayAudioEmitter::PlayAllAudio() {
    for (const Ref<SoundEmitter>& audio : audios) audio->Play();
}

void PlayAudioEmitter::StopAll() {
    for (const Ref<SoundEmitter>& audio : audios) audio->Stop();
}
