/*
 * Lets menu code play a sound through static calls, without holding the component. Each call hands
 * Play a pointer to its own field, which is then read from the shared instance.
 */
#pragma once

#include "engine/audio/sound_path.h"
#include "engine/scene/component.h"

/// Plays the menu sounds. In a scene that has none, they are silent.
class PauseAudioController : public Component {
public:
    static void Describe(Schema<PauseAudioController>& schema);

    static void OnConfirm() { Play(&PauseAudioController::confirmEventSFX); }
    static void OnBack() { Play(&PauseAudioController::backEventSFX); }
    static void OnHorizontal() { Play(&PauseAudioController::horizontalEventSFX); }
    static void OnVertical() { Play(&PauseAudioController::verticalEventSFX); }
    static void OnResume() { Play(&PauseAudioController::resumeEventSFX); }
    static void OnPause() { Play(&PauseAudioController::pauseEventSFX); }

    // Set in Awake, so calls made earlier play nothing. If several components awake, the last one
    // supplies the sounds.
    static inline Ref<PauseAudioController> instance;

private:
    void Awake() override { instance = this; }

    static void Play(SoundPath PauseAudioController::* sound);

    SoundPath confirmEventSFX;
    SoundPath backEventSFX;
    SoundPath horizontalEventSFX;
    SoundPath verticalEventSFX;
    SoundPath resumeEventSFX;
    SoundPath pauseEventSFX;
};
