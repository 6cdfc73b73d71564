#pragma once

#include <optional>

#include "engine/audio/sound_emitter.h"

/// A level's music player. Zones, scripts and creatures steer the arrangement through the emitter's parameters, by
/// index. A parameter text is one digit of index and then the value: "13" sets parameter 1 to 3.
/// A text that does not parse, or an index beyond the list, is logged and changes nothing.
class AudioController : public Component {
public:
    static void Describe(Schema<AudioController>& schema);

    bool IsPlaying() const { return music->IsPlaying(); }
    /// Starts it after a moment, unless it is playing by then.
    void PlayMusic();
    void StopMusic() { music->Stop(); }
    /// Takes effect at the next start.
    void ChangeMusic(SoundPath path) { music->SetPath(std::move(path)); }

    float GetParamenter(int index) const { return music->Parameter(index); }
    void ChangeMusicSpecificParameters(int index, float value);
    void ChangeMusicSpecificParameters(std::string_view text);
    /// The playing music gets the value rounded, halves to even; the stored one stays as written.
    void ChangeMusicSpecificParametersInt(std::string_view text);
    void ChangeMusicSpecificParametersTest() { ChangeMusicSpecificParameters(__testMusicFloat); }
    void ChangeMusicAddSpecificParameters(int index);
    /// Only a parameter above 0 goes down.
    void ChangeMusicSubSpecificParameters(int index);

    void ChangeMusicParameters(float value) { ChangeMusicSpecificParameters(kSection, value); }
    void ChangeMusicParametersToincrease(float value);
    void ChangeMusicParametersSubSection(float value) { ChangeMusicSpecificParameters(kSubSection, value); }
    void ChangeMusicZizareSectionParameters(float value) { ChangeMusicSpecificParameters(kZizare, value); }
    void ChangeMusicDungeonIntencityParameters(float value) { ChangeMusicSpecificParameters(kIntensity, value); }

    static constexpr int kSection = 0;
    static constexpr int kSubSection = 1;
    static constexpr int kZizare = 3;
    static constexpr int kIntensity = 4;

    Ref<SoundEmitter> music;

private:
    struct Change {
        int index;
        float value;
    };

    std::optional<Change> Parse(std::string_view text) const;
    bool Differs(Change change) const;
    Routine PlayMusicWait();

    std::string __testMusicFloat;
    bool test = false;
};
