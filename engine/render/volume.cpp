/*
 * Mixes a volume's settings into the PostEffects it is handed, in proportion to its weight and to
 * the camera's place relative to its region. The result builds on what earlier volumes left there,
 * so the order of the calls matters.
 */
#include "engine/render/volume.h"

#include "engine/render/region.h"
#include "engine/render/view.h"

REGISTER_COMPONENT(Volume);

void Volume::Describe(Schema<Volume>& schema) {
    schema.ExecutionOrder(kEngineOrder);
    schema.Field("priority", &Volume::priority);
    schema.Field("weight", &Volume::weight);
    schema.Field("regionSize", &Volume::regionSize);
    schema.Field("blendDistance", &Volume::blendDistance);
    schema.Field("vignetteIntensity", &Volume::vignetteIntensity);
    schema.Field("vignetteSmoothness", &Volume::vignetteSmoothness);
    schema.Field("vignetteColor", &Volume::vignetteColor);
    schema.Field("lensDistortionIntensity", &Volume::lensDistortionIntensity);
    schema.Field("lensDistortionScale", &Volume::lensDistortionScale);
    schema.Field("postExposure", &Volume::postExposure);
}

void Volume::ApplyTo(PostEffects& effects, Vec2 cameraPosition) const {
    float share = weight;
    if (regionSize != Vec2(0.0f)) {
        share *= RegionWeight(Rect::Around(Position(), regionSize), blendDistance, cameraPosition);
    }
    // The blend starts from the effect's present value: at a share of 0.5, a vignette of 0.2 and a
    // setting of 0.8 give 0.5. A setting that holds 0 still counts as a value and pulls the effect
    // towards 0.
    const auto apply = [share](auto& effect, const auto& value) {
        if (value) effect = Lerp(effect, *value, share);
    };
    apply(effects.vignette, vignetteIntensity);
    apply(effects.vignetteSmoothness, vignetteSmoothness);
    apply(effects.vignetteColor, vignetteColor);
    apply(effects.distortion, lensDistortionIntensity);
    apply(effects.distortionScale, lensDistortionScale);
    apply(effects.exposure, postExposure);
}
