#pragma once

#include "engine/scene/component.h"

class BoxCollider;
class LevelEditor;
class Objects;
class VirtualCamera;

/// A camera zone: its own virtual camera takes the view while the heroine is in its box, and follows her, or keeps to
/// a lock point on one axis or both.
class ChangeCameraVision : public Component {
public:
    static void Describe(Schema<ChangeCameraVision>& schema);

    void ChangeCameraActivePriority(int priority) { activedPriority = priority; }
    /// Turns its camera with the zone if `rotateCam` is set, and otherwise keeps it level.
    void AlignCamera();

private:
    void OnLoaded() override;
    void Awake() override;
    void LateUpdate() override;

    bool HoldsHeroine() const;
    void TakeView(LevelEditor& director);
    void GiveUpView(LevelEditor& director);
    void MoveTarget(Vec2 point);

    Ref<BoxCollider> cc;
    Ref<VirtualCamera> virtualCamera;
    /// What its camera follows.
    Ref<SceneObject> target;
    /// Its `targetCam` is the lock point.
    Ref<Objects> thisObject;
    bool rotateCam = false;
    int activedPriority = 0;
    int desactivedPriority = 0;
    float fadeIn = 0.0f;   // seconds
    float fadeOut = 0.0f;  // seconds
    bool blockX = false;
    bool blockY = false;
    LayerMask layerMask;

    /// Its camera was live in the last frame.
    bool _wasThat = false;
};
