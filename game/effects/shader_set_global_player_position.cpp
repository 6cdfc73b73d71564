/*
 * Each Update gives the shaders the position of the chosen object, or of its own, with the fourth
 * component held at 0.
 */
#include "game/effects/shader_set_global_player_position.h"

#include "engine/render/shader_values.h"

REGISTER_COMPONENT(ShaderSetGlobalPlayerPosition);

void ShaderSetGlobalPlayerPosition::Describe(Schema<ShaderSetGlobalPlayerPosition>& schema) {
    schema.Field("useThisTrasform", &ShaderSetGlobalPlayerPosition::useThisTrasform);
}

void ShaderSetGlobalPlayerPosition::Update() {
    const SceneObject& followed = useThisTrasform ? *useThisTrasform : Object();
    ShaderValues::Globals().SetVector("_TargetPosition", Vec4(followed.Position3(), 0.0f));
}
