#pragma once

#include "engine/scene/component.h"

class BoxCollider;
class Camera;
class ReflectionBehavior;

/// How one mirror's picture slides as the reflection camera leaves the middle of its zone.
struct ReflectionOffset {
    static void Describe(Schema<ReflectionOffset>& schema);

    Ref<ReflectionBehavior> reflectionBehavior;
    Vec2 initialOffset{0.0f};
    Vec2 speed{1.0f};
    bool blockY = false;
};

/// While the heroine is in its zone, moves a reflection camera along with her, with another point or with the main
/// camera, and slides the pictures on the mirrors to match.
class ReflectionCameraFollowPlayer : public Component {
public:
    static void Describe(Schema<ReflectionCameraFollowPlayer>& schema);

private:
    void OnLoaded() override;
    void OnTriggerStay(Collider& other) override;
    void LateUpdate() override;

    void MoveCamera();
    void SlidePictures();

    bool blockX = false;
    bool blockY = false;
    bool followMainCamera = false;
    bool followPlayer = false;
    Ref<Camera> mainCamera;
    /// The reflection camera.
    Ref<Camera> cameraToFollowPlayer;
    Ref<SceneObject> transformToCameraFollow;
    float orthSize = 3.0f;
    Ref<BoxCollider> cc;
    std::vector<ReflectionOffset> reflections;

    bool _onPlayer = false;
    /// A mirror with `blockY` keeps the y that was last worked out, for any mirror.
    Vec2 _offset{0.0f};
};
