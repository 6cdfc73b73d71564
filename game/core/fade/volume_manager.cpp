/*
 * Blends a volume's vignette and lens distortion between two configured ends. Whoever drives it
 * gives a single progress value, and SetDeadPosProcess writes all three settings from it, so they
 * stay in step.
 */
#include "game/core/fade/volume_manager.h"

#include "engine/render/volume.h"

namespace Quellmark {

REGISTER_COMPONENT(VolumeManager);

void DeadConfigAnim::Describe(Schema<DeadConfigAnim>& schema) {
    schema.Field("initialIntensityLensDistortion", &DeadConfigAnim::initialIntensityLensDistortion);
    schema.Field("initialScaleLensDistortion", &DeadConfigAnim::initialScaleLensDistortion);
    schema.Field("finalIntensityLensDistortion", &DeadConfigAnim::finalIntensityLensDistortion);
    schema.Field("finalScaleLensDistortion", &DeadConfigAnim::finalScaleLensDistortion);
    schema.Field("initialIntensityVignette", &DeadConfigAnim::initialIntensityVignette);
    schema.Field("finalIntensityVignette", &DeadConfigAnim::finalIntensityVignette);
}

void VolumeManager::Describe(Schema<VolumeManager>& schema) {
    schema.Field("volume", &VolumeManager::volume).Required();
    schema.Field("deadConfigAnim", &VolumeManager::deadConfigAnim);
    // Writing the property goes through the setter, so animating it updates the volume too, and
    // reading it returns the last value written.
    schema.Property("progress", &VolumeManager::_progress, &VolumeManager::SetDeadPosProcess);
    schema.Operation("SetDeadPosProcess", &VolumeManager::SetDeadPosProcess);
}

// With a vignette going from 0.2 to 0.6, t = 0.5 gives 0.4. The volume is used unchecked, which is
// why the field is required.
void VolumeManager::SetDeadPosProcess(float t) {
    const DeadConfigAnim& ends = deadConfigAnim;
    _progress = t;
    volume->vignetteIntensity = Lerp(ends.initialIntensityVignette, ends.finalIntensityVignette, t);
    volume->lensDistortionIntensity = Lerp(ends.initialIntensityLensDistortion, ends.finalIntensityLensDistortion, t);
    volume->lensDistortionScale = Lerp(ends.initialScaleLensDistortion, ends.finalScaleLensDistortion, t);
}

}  // namespace Quellmark
