/*
 * Keeps a circle collider on while the component is enabled and off otherwise, sized from the
 * light's outer radius.
 */
#include "game/creatures/zizare/light_collider_zizare.h"

#include "engine/physics/collider.h"
#include "engine/render/light.h"

REGISTER_COMPONENT(LightColliderZizare);

namespace {

/// Only the bright middle of the light counts.
constexpr float kShareOfLight = 0.5f * 0.9f;

}  // namespace

void LightColliderZizare::Describe(Schema<LightColliderZizare>& schema) {
    schema.Field("light", &LightColliderZizare::light).Required();
    schema.Field("circle", &LightColliderZizare::circle).Required();
}

void LightColliderZizare::Awake() {
    SetEnabled(false);
    circle->SetEnabled(false);
}

void LightColliderZizare::OnEnable() {
    circle->SetEnabled(true);
    // An outer radius of 10 gives 4.5. It is read here alone, so a later change of the light waits
    // for the next enabling.
    circle->SetRadius(light->outerRadius * kShareOfLight);
}

void LightColliderZizare::OnDisable() { circle->SetEnabled(false); }
