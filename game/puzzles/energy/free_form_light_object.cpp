/*
 * Adds outline data and a falloff to a lamp; enabling it runs the lamp's own subscription first
 * and then fills in a missing falloff.
 */
#include "game/puzzles/energy/free_form_light_object.h"

#include "engine/render/line_renderer.h"
#include "game/core/framework/objects.h"

REGISTER_COMPONENT(FreeFormLightObject);

namespace {

constexpr float kUsualFalloff = 0.5f;

}  // namespace

void FreeFormLightObject::Describe(Schema<FreeFormLightObject>& schema) {
    schema.Extends<LightObject>();
    schema.Field("falloff", &FreeFormLightObject::falloff);
    schema.Field("falloffOffset", &FreeFormLightObject::falloffOffset);
    schema.Field("linePoints", &FreeFormLightObject::linePoints);
    schema.Field("_positions", &FreeFormLightObject::_positions);
    schema.Field("points", &FreeFormLightObject::points);
    schema.Operation("SetFalloff", &FreeFormLightObject::SetFalloff);
}

void FreeFormLightObject::OnEnable() {
    LightObject::OnEnable();
    // Zero counts as not set, so a falloff of 0 lasts only until the next enable.
    if (falloff == 0.0f) falloff = kUsualFalloff;
}
