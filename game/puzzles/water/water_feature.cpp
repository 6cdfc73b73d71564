#include "game/puzzles/water/water_feature.h"

#include "engine/render/render_system.h"

REGISTER_COMPONENT(WaterFeature);

void WaterFeature::Describe(Schema<WaterFeature>& schema) { schema.Field("renderEvent", &WaterFeature::renderEvent); }

void WaterFeature::AddRenderPasses() { RenderSystem::Get().AddPass(*this, Create()); }
