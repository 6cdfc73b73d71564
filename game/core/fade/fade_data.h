#pragma once

#include "engine/scene/content.h"

namespace Quellmark::Fade {

/// How far to the front a fade is drawn: a canvas's sorting order.
struct FadeLayer {
    static void Describe(Schema<FadeLayer>& schema) { schema.Field("Layer", &FadeLayer::Layer); }

    int Layer = 0;
};

struct FadeData {
    static void Describe(Schema<FadeData>& schema) {
        schema.Field("Duration", &FadeData::Duration);
        schema.Field("Color", &FadeData::Color);
        schema.Field("LayerData", &FadeData::LayerData).Required();
    }

    float Duration = 0.0f;
    /// Its alpha is ignored.
    ::Color Color = kBlack;
    Asset<FadeLayer> LayerData;
};

}  // namespace Quellmark::Fade
