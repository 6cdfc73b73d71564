/*
 * Picks the main camera and converts between world and pixels; both directions go through
 * ClipToWorld, so they stay each other's inverse.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "engine/render/render_system.h"

REGISTER_COMPONENT(Camera);

void Camera::Describe(Schema<Camera>& schema) {
    schema.ExecutionOrder(kEngineOrder);
    schema.Field("orthographicSize", &Camera::orthographicSize);
    schema.Field("backgroundColor", &Camera::backgroundColor);
    schema.Field("cullingMask", &Camera::cullingMask);
    schema.Field("depth", &Camera::depth);
    schema.Field("targetTexture", &Camera::targetTexture);
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : All()) {
        // Strictly greater, so the first of equal depths stays.
        if (!camera->targetTexture && (!main || camera->depth > main->depth)) main = camera;
    }
    return main;
}

void Camera::Render() {
    if (!targetTexture) return LogError("has no target texture to draw into");
    RenderSystem::Get().DrawToTexture(*this);
}

Vec2 Camera::PixelSize() const {
    if (targetTexture) return Vec2(targetTexture->Width(), targetTexture->Height());
    // At least 1 a side, because the conversions divide by it.
    return glm::max(Screen::Size(), 1);
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    // Clip runs from -1 to 1, so 0 becomes 0.5, the middle of the picture.
    return (ClipToWorld(PixelSize()).Inverse().Point(world) * 0.5f + 0.5f) * PixelSize();
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    return ClipToWorld(PixelSize()).Point(pixel / PixelSize() * 2.0f - 1.0f);
}

Affine Camera::ClipToWorld(Vec2 pixelSize) const {
    // The floor keeps the view from collapsing to nothing, which could not be inverted.
    const float halfHeight = std::max(0.01f, orthographicSize);
    // Size 3 in a 1280x720 picture gives half extents of about 5.33 by 3.
    return Affine::From(Position(), Object().Rotation(), {halfHeight * pixelSize.x / pixelSize.y, halfHeight});
}
