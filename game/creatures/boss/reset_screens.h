#pragma once

#include "engine/scene/component.h"

/// Materials keep their values over a reload. This lets `screenScripts` run for the scene's first second, to put the
/// screens' back.
class ResetScreens : public Component {
public:
    static void Describe(Schema<ResetScreens>& schema);

    void ResetColor() { screenScripts->SetActive(false); }

private:
    void Start() override;

    Ref<SceneObject> screenScripts;
};
