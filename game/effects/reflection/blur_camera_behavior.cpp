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
    _texture = blurCamera->targetTexture.get();
    blurMaterial->values.SetTexture("_RenTex", blurCamera->targetTexture);
}

// The material outlives the scene: left in it, the texture and its copy on the device would stay for the rest of the
// game.
void BlurCameraBehavior::OnDestroy() {
    const ShaderValues::Entry* entry = blurMaterial ? blurMaterial->values.Find("_RenTex") : nullptr;
    if (_texture && entry && entry->owned.get() == _texture) blurMaterial->values.SetTexture("_RenTex", nullptr);
}
