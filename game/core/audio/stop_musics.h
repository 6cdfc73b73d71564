#pragma once

#include "engine/audio/sound_emitter.h"

class ResetTriggersOnSave;

/// Silences all of a scene's music for a respawn, and sets global sound parameters for scene events.
class StopMusics : public Component {
public:
    static void Describe(Schema<StopMusics>& schema);

    void StopAllMusic();
    /// Arms the zones that steer the music again.
    void SetupTriggers();

    /// A global parameter's name and its value, joined by '_': "Exposed_1". Any other text is logged.
    void ChangeMusicSpecificParameters(std::string_view text);
    void ChangeMusicSpecificParametersFloat(std::string_view name, float value);

    /// The one that woke last.
    static inline Ref<StopMusics> instance;

private:
    void Awake() override { instance = this; }

    std::vector<Ref<SoundEmitter>> musics;
    Ref<ResetTriggersOnSave> triggersToReset;
};
