#pragma once

#include "engine/render/virtual_camera.h"

/// Steers the Camera on its object by the virtual cameras, easing from one to the next. It acts after LateUpdate, on
/// scaled time.
class CameraBrain : public Listed<CameraBrain> {
public:
    static void Describe(Schema<CameraBrain>& schema);

    /// The one that it shows or is blending to. Nothing before the first frame's end, or if there is none.
    VirtualCamera* ActiveCamera() const { return _layers.empty() ? nullptr : _layers.back().camera.Get(); }
    /// It has a part in the present view.
    bool IsLive(const VirtualCamera& camera) const;
    using Component::IsLive;

    bool IsBlending() const { return _layers.size() > 1; }
    /// Gives the blend that is under way, if any, a new duration. The view never goes back: the blend carries on from
    /// where it is, at the new pace, and so it ends even if this is called in every frame.
    void RetimeBlend(float seconds);

    /// The duration of the blends that start from now on, in seconds. At 0 they are cuts.
    float defaultBlendTime = 1.0f;

private:
    friend class RenderSystem;

    /// A virtual camera that is fading in over those before it.
    struct Layer {
        Ref<VirtualCamera> camera;
        /// Kept for when the camera is gone.
        CameraShot shot;
        float duration = 0.0f;
        float progress = 0.0f;
    };

    void OnLoaded() override;
    void Steer();
    static VirtualCamera* Choose();
    void AdvanceBlends(float seconds);

    std::vector<Layer> _layers;
};
