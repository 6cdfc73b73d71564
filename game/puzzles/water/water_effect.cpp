#include "game/puzzles/water/water_effect.h"

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "game/puzzles/water/water_pass.h"

REGISTER_COMPONENT(WaterEffect);

namespace {

constexpr std::string_view kAdvancedWater = "WATER_ADVANCED_ON";

LayerMask WaterLayer() { return LayerMask::Of({"Water"}); }

}  // namespace

void WaterEffect::Describe(Schema<WaterEffect>& schema) {
    schema.Field("forwardCameraEvent", &WaterEffect::forwardCameraEvent);
    schema.Field("deferredCameraEvent", &WaterEffect::deferredCameraEvent);
}

void WaterEffect::OnEnable() {
    c = Get<Camera>();
    c->cullingMask.bits &= ~WaterLayer().bits;
    ShaderValues::Globals().SetFloat(kAdvancedWater, 1.0f);
    RenderSystem::Get().AddPass(
        *this, {.event = forwardCameraEvent, .textureName = WaterPass::colorRT, .layers = WaterLayer(), .camera = c});
}

void WaterEffect::OnDisable() {
    if (c) c->cullingMask = c->cullingMask | WaterLayer();
    ShaderValues::Globals().SetFloat(kAdvancedWater, 0.0f);
}
