#pragma once

#include "engine/audio/sound_emitter.h"

/// A list of sounds that other components and scene events play by index, or all at once.
class PlayAudioEmitter : public Component {
public:
    static void Describe(Schema<PlayAudioEmitter>& schema);

    /// An index beyond the list is logged.
    void PlayAudio(int index);
    void PlayAllAudio();
    void StopAll();

private:
    std::vector<Ref<SoundEmitter>> audios;
};
