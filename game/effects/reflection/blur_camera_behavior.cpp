#include "game/effects/reflection/blur_camera_behavior.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"

REGISTER_COMPONENT(BlurCameraBehavior);

void BlurCameraBehavior::Describe(Schema<BlurCameraBehavior>& schema) {
    schema.Field("blurCamera", &BlurCameraBehavior::blurCamera).Required();
    schema.Field("blurMaterial", &BlurCameraBehavior::blurMaterial);
}

void BlurCameraBehavior::Start() {
    const glm::ivec2 size(Screen::Size());
    blurCamera->targetTexture = std::make_shared<RenderTexture>(size.x, size.y);
    blurMaterial->values.SetTexture("_RenTex", blurCamera->targetTexture);
}
