#pragma once

#include "engine/scene/component.h"

class VirtualCamera;

/// What the camera shakes share: a rise, a hold and a fall of noise on whichever virtual camera has the view.
class CameraShake : public Component {
public:
    static void Describe(Schema<CameraShake>& schema);

protected:
    /// Takes hold of the camera that has the view. If that is a new one, the noise moves over to it.
    void FollowView();
    void SetAmplitude(float amplitude);

    void Rise(float time);
    void Fall(float time);
    /// The whole curve, of which the hold leaves the amplitude alone.
    void Play(float time);
    float HoldEnd() const { return fadeIn + duration; }
    float End() const { return HoldEnd() + fadeOut; }

    float amplitueGain = 0.0f;
    float frequncyGain = 1.0f;
    // In seconds.
    float duration = 0.0f;
    float waitTime = 0.0f;
    float fadeIn = 0.0f;
    float fadeOut = 0.0f;

    /// The camera that is being shaken.
    Ref<VirtualCamera> shakeComp;
};
