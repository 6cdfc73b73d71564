#pragma once

#include "engine/audio/sound_emitter.h"

/// Plays a sound for as long as it is enabled.
class PlayAudioOnEnable : public Component {
public:
    static void Describe(Schema<PlayAudioOnEnable>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<SoundEmitter> sfx_audio;
};
