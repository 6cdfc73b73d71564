#pragma once

#include "engine/render/render_pass.h"
#include "engine/scene/component.h"

/// Takes the layer "Water" out of its camera's ordinary drawing, and draws it over a copy of the picture instead.
/// Shaders can tell by the global "WATER_ADVANCED_ON".
class WaterEffect : public Component {
public:
    static void Describe(Schema<WaterEffect>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;

    RenderPassEvent forwardCameraEvent = RenderPassEvent::AfterTransparents;
    /// Content may set it, but every camera draws forward.
    RenderPassEvent deferredCameraEvent = RenderPassEvent::AfterTransparents;

    Ref<Camera> c;
};
