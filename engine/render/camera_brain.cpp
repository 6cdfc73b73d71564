/*
 * Mixes the shots of the virtual cameras and writes the result to the Camera on the same object.
 * In Steer, Choose picks a camera, a layer is added if it is not the active one, AdvanceBlends
 * moves the fades on, and the layers are mixed from first to last. The cameras themselves hold the
 * priorities last seen.
 */
#include "engine/render/camera_brain.h"

#include "engine/render/camera.h"

REGISTER_COMPONENT(CameraBrain);

void CameraBrain::Describe(Schema<CameraBrain>& schema) {
    schema.ExecutionOrder(kEngineOrder);
    schema.Field("defaultBlendTime", &CameraBrain::defaultBlendTime);
    schema.Status("activeCamera", &CameraBrain::ActiveCamera);
    schema.Status("isBlending", &CameraBrain::IsBlending);
}

void CameraBrain::OnLoaded() { Require(Get<Camera>() != nullptr, "needs a Camera on its object"); }

bool CameraBrain::IsLive(const VirtualCamera& camera) const {
    return std::any_of(_layers.begin(), _layers.end(), [&](const Layer& layer) { return layer.camera == &camera; });
}

void CameraBrain::RetimeBlend(float seconds) {
    if (IsBlending()) _layers.back().duration = seconds;
}

void CameraBrain::Steer() {
    Camera* camera = Get<Camera>();
    VirtualCamera* chosen = Choose();
    if (chosen && chosen != ActiveCamera()) _layers.push_back({.camera = chosen, .duration = defaultBlendTime});
    if (!camera || _layers.empty()) return;
    AdvanceBlends(Time::Delta());

    const Vec2 pixels = camera->PixelSize();
    CameraShot shot;
    for (Layer& layer : _layers) {
        if (layer.camera) layer.shot = layer.camera->Advance(Time::Delta(), pixels.x / pixels.y);
        shot = CameraShot::Between(shot, layer.shot, SmoothStep(layer.progress));
    }
    Object().SetPositionAndRotation(shot.position, shot.rotation);
    camera->orthographicSize = shot.orthographicSize;
}

VirtualCamera* CameraBrain::Choose() {
    const auto rank = [](const VirtualCamera* camera) { return std::pair(camera->priority, camera->_raisedInFrame); };
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : VirtualCamera::All()) {
        // A camera met for the first time counts as unchanged. Among equal priorities the latest
        // raised wins: one raised from 5 to 10 in frame 300 ranks (10, 300) and beats one lowered
        // to 10, at (10, 0).
        const int known = camera->_knownPriority.value_or(camera->priority);
        if (camera->priority != known) camera->_raisedInFrame = camera->priority > known ? Time::Frame() : 0;
        camera->_knownPriority = camera->priority;
        if (!best || rank(camera) > rank(best)) best = camera;
    }
    return best;
}

void CameraBrain::AdvanceBlends(float seconds) {
    // Nothing lies under the front layer, so it counts as fully in. This also ends the search
    // below, which needs at least one layer.
    _layers.front().progress = 1.0f;
    for (Layer& layer : _layers) layer.progress += Progress(seconds, layer.duration);

    // A layer that has come in fully hides all those before it.
    auto full = _layers.end() - 1;
    while (full->progress < 1.0f) --full;
    // With progress 1, 0.4, 1 and 0.2, the first two go.
    _layers.erase(_layers.begin(), full);
}
