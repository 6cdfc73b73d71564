#pragma once

#include "engine/scene/component.h"
#include "game/puzzles/water/water_pass.h"

/// Gives every camera the water pass, for as long as it is enabled.
class WaterFeature : public Component {
public:
    static void Describe(Schema<WaterFeature>& schema);

private:
    void OnEnable() override { AddRenderPasses(); }
    WaterPass Create() const { return WaterPass(renderEvent); }
    void AddRenderPasses();

    RenderPassEvent renderEvent = RenderPassEvent::AfterTransparents;
};
