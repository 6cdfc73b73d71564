/*
 * Writes 1 or 0 under a name given by the caller into the values of each listed sprite, not into
 * the global ones. An empty list does nothing.
 */
#include "game/effects/set_material_variables.h"

#include "engine/render/sprite_renderer.h"

REGISTER_COMPONENT(SetMaterialVariables);

void SetMaterialVariables::Describe(Schema<SetMaterialVariables>& schema) {
    schema.Field("spriteRernderer", &SetMaterialVariables::spriteRernderer);
    schema.Operation("TurnBoolOn", &SetMaterialVariables::TurnBoolOn);
    schema.Operation("TurnBoolOff", &SetMaterialVariables::TurnBoolOff);
}

void SetMaterialVariables::SetFlag(std::string_view name, int value) {
    for (const Ref<SpriteRenderer>& sprite : spriteRernderer) sprite->values.SetInt(name, value);
}
