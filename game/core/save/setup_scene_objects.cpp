/*
 * Switches two lists of scene objects, one on and the other off.
 */
#include "game/core/save/setup_scene_objects.h"

REGISTER_COMPONENT(SetupSceneObjects);

void SetupSceneObjects::Describe(Schema<SetupSceneObjects>& schema) {
    schema.Field("m_EnableSceneObjects", &SetupSceneObjects::m_EnableSceneObjects);
    schema.Field("m_DisableSceneObjects", &SetupSceneObjects::m_DisableSceneObjects);
    schema.Operation("Setup", &SetupSceneObjects::Setup);
}

void SetupSceneObjects::Setup() {
    for (const Ref<SceneObject>& object : m_EnableSceneObjects) object->SetActive(true);
    // This list runs second, so an object in both lists ends up inactive.
    for (const Ref<SceneObject>& object : m_DisableSceneObjects) object->SetActive(false);
}
