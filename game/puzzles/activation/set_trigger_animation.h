#pragma once

#include "engine/scene/component.h"

class Animator;
class PlayParticle;
class SetAudioParameter;

/// Works an animator that has the states "AnimOn" and "AnimOff", each the other backwards, and one blend value.
class SetTriggerAnimation : public Component {
public:
    static void Describe(Schema<SetTriggerAnimation>& schema);

    Ref<Animator> GetAnimState() const { return animator; }

    /// Turns back from the pose that the other state has reached. A state that already plays goes on.
    void PlayNormalizedAnimation(std::string_view state);
    void PlayAnimOn();
    void PlayAnimOff();
    /// These two play from the start, and leave the speed and the sound alone.
    void JustPlayAnimOn();
    void JustPlayAnimOff();
    void GoToFinal(std::string_view state);
    /// The trigger lasts until the end of the frame.
    void SetTriggerAnimState(std::string_view trigger);

    float GetFloatAnim() const;
    void SetFloatAnim(float value);
    /// Ramps the blend value to 1 or to 0.
    void PlayActive(bool active);

private:
    Routine ResetAtEndOfFrame(std::string trigger);
    Routine RampBlend(bool active);

    Ref<Animator> animator;
    /// Also the rate, a second, of the blend's ramp in both directions.
    float _onAnimSpeed = 0.0f;
    float _offAnimSpeed = 0.0f;
    std::string _blendName;
    /// Stopped when the blend has ramped down.
    Ref<PlayParticle> _playParticles;
    Ref<SetAudioParameter> setAudio;

    RoutineHandle _activeCoroutine;
};
