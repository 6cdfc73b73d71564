#pragma once

#include "engine/scene/component.h"

/// Keeps a pump's head on its crank pin, and in line with its rod.
class FactoryBoxPump : public Component {
public:
    static void Describe(Schema<FactoryBoxPump>& schema);

private:
    void Update() override;

    Ref<SceneObject> tipBone;
    Ref<SceneObject> mainBone;
    Ref<SceneObject> hingePosition;
};
