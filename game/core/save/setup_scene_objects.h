#pragma once

#include "engine/scene/component.h"

/// Puts a part of the level as it should be found from a checkpoint, usually on that flag's OnFlagLoad.
class SetupSceneObjects : public Component {
public:
    static void Describe(Schema<SetupSceneObjects>& schema);

    void Setup();

private:
    std::vector<Ref<SceneObject>> m_EnableSceneObjects;
    std::vector<Ref<SceneObject>> m_DisableSceneObjects;
};
