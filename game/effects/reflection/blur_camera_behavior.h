#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

class Camera;

/// Points a camera at a new texture of the screen's size, and hands that texture to a blur material.
class BlurCameraBehavior : public Component {
public:
    static void Describe(Schema<BlurCameraBehavior>& schema);

private:
    void OnLoaded() override { Require(static_cast<bool>(blurMaterial), "needs a blurMaterial"); }
    void Start() override;
    void OnDestroy() override;

    Ref<Camera> blurCamera;
    Asset<Material> blurMaterial;
    const Texture* _texture = nullptr;
};
