#pragma once

#include <vector>

#include "engine/scene/component.h"

class Camera;
class SpriteRenderer;

/// One layer of a parallax area.
struct ObjectToParallax {
    static void Describe(Schema<ObjectToParallax>& schema);

    void SetInitialPosition(float x, float y, float z) { initialPosition = {x, y, z}; }
    void SetInitialScale(float x, float y, float z) { initialScale = {x, y, z}; }
    void SetPosition(float x, float y, float z) const { objectTrasform->SetPosition3({x, y, z}); }
    /// In the world's terms, whatever the scale of the layer's parent.
    void SetSize(float x, float y, float z) const;

    /// `camera` runs from 0 to 1 across the area.
    void Place(Vec2 camera) const;

    Ref<SceneObject> objectTrasform;
    /// The furthest it moves against the camera. Below 0 it moves with the camera, and so looks distant.
    float maxX = 0.0f;
    float maxY = 0.0f;
    /// How much something else may enlarge the layer, as a share of its first scale, and the shift that goes with it.
    float maxSizePercent = 0.0f;
    Vec2 offsetWithMaxSize{0.0f};

    Vec3 initialPosition{0.0f};
    Vec3 initialScale{1.0f};
};

/// Slides a room's layers by where the camera is in its area, for as long as the heroine is in there too.
class ParallaxWithCollision : public Component {
public:
    static void Describe(Schema<ParallaxWithCollision>& schema);

    /// Places the layers and clears the overlay at once, wherever the heroine is.
    void ActiveColission();

private:
    void Awake() override;
    void OnEnable() override;
    void OnTriggerStay(Collider& other) override;
    void LateUpdate() override;
    void PlaceLayers();
    void FadeOverlay();

    /// Left empty, it is the main camera.
    Ref<Camera> cam;
    Ref<Collider> coll2D;
    /// An overlay that fades from black to `_colorInitial` once she is in the area.
    Ref<SpriteRenderer> lightScript;
    Color _colorInitial = kWhite;
    float _fadeDark = 0.5f;  // seconds
    /// The range of the camera's zoom. The layers keep their scale through it.
    float maxOrthoCam = 0.0f;
    float minOrthoCam = 0.0f;
    std::vector<ObjectToParallax> objectsParallax;

    bool _onCollision = false;
    float _fadeElapsed = 0.0f;
};
