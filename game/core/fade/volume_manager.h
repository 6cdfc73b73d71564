#pragma once

#include "engine/scene/component.h"

class Volume;

namespace Quellmark {

/// The picture's vignette and lens at the two ends of a death.
struct DeadConfigAnim {
    static void Describe(Schema<DeadConfigAnim>& schema);

    float initialIntensityLensDistortion = 0.0f;
    float initialScaleLensDistortion = 0.0f;
    float finalIntensityLensDistortion = 0.0f;
    float finalScaleLensDistortion = 0.0f;
    float initialIntensityVignette = 0.0f;
    float finalIntensityVignette = 0.0f;
};

/// Closes the picture in as she is drawn to her death. An animation drives it.
class VolumeManager : public Component {
public:
    static void Describe(Schema<VolumeManager>& schema);

    /// `t` is from 0 to 1.
    void SetDeadPosProcess(float t);

    static inline Ref<VolumeManager> instance;

private:
    void Awake() override { instance = this; }

    Ref<Volume> volume;
    DeadConfigAnim deadConfigAnim;

    float _progress = 0.0f;
};

}  // namespace Quellmark
