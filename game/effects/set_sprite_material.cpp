/*
 * Copies a list of named floats into a sprite's own shader values, once, on waking.
 */
#include "game/effects/set_sprite_material.h"

#include "engine/render/sprite_renderer.h"

REGISTER_COMPONENT(SetSpriteMaterial);

void SetSpriteMaterial::Describe(Schema<SetSpriteMaterial>& schema) {
    schema.Field("sprite", &SetSpriteMaterial::sprite);
    schema.Field("variableAndValue", &SetSpriteMaterial::variableAndValue);
}

void SetSpriteMaterial::VariableAndValueFloat::Describe(Schema<VariableAndValueFloat>& schema) {
    schema.Field("variable", &VariableAndValueFloat::variable);
    schema.Field("value", &VariableAndValueFloat::value);
}

void SetSpriteMaterial::Awake() {
    // This must come before the loop, which writes through sprite. If a name is listed twice, the
    // later entry wins.
    if (!sprite) sprite = Get<SpriteRenderer>();
    for (const auto& [variable, value] : variableAndValue) sprite->values.SetFloat(variable, value);
}
