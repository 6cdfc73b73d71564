#pragma once

#include "engine/audio/sound_emitter.h"

/// Ramps a sound's first parameter between 0 and 1, so that a machine's sound follows its animation.
class SetAudioParameter : public Component {
public:
    static void Describe(Schema<SetAudioParameter>& schema);

    /// Each takes over from a running ramp, beginning at `start` whatever the parameter is now.
    void PlayOn(float start);
    void PlayOff(float start);

    void SetSpeedOn(float speed) { _onAnimSpeed = speed; }
    void SetSpeedOff(float speed) { _offAnimSpeed = speed; }
    void SetParam(float value) { sfx->SetParameter(0, value); }

    Ref<SoundEmitter> sfx;

private:
    Routine Rise(float level);
    Routine Fall(float level);

    float _onAnimSpeed = 0.0f;  // units a second
    float _offAnimSpeed = 0.0f;
    RoutineHandle _ramp;
};
