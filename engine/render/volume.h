#pragma once

#include <optional>

#include "engine/render/listed.h"

struct PostEffects;

/// Post-processing of the main camera's picture. Volumes are laid over each other from the lowest priority up, and
/// each changes only the effects that it has a value for.
class Volume : public Listed<Volume> {
public:
    static void Describe(Schema<Volume>& schema);

    void ApplyTo(PostEffects& effects, Vec2 cameraPosition) const;

    int priority = 0;
    float weight = 1.0f;
    /// If not zero, it applies only while the camera is within a box of this size, fading over `blendDistance`.
    Vec2 regionSize{0.0f};
    float blendDistance = 1.0f;

    // Both from 0 to 1.
    std::optional<float> vignetteIntensity;
    std::optional<float> vignetteSmoothness;
    std::optional<Color> vignetteColor;
    /// From -1, which pinches the picture, to 1, which makes it bulge.
    std::optional<float> lensDistortionIntensity;
    /// Above 1 it magnifies.
    std::optional<float> lensDistortionScale;
    /// In stops.
    std::optional<float> postExposure;
};
