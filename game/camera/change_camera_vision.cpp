/*
 * Raises and lowers the priority of the zone's virtual camera each frame, according to whether its
 * box overlaps something on `layerMask`, and moves the camera's target while that camera is live.
 * Zones influence one another through the LevelEditor: they share the blend time of its camera
 * brain and `camAblandPriority`, which keeps a zone of lower priority from changing that time.
 */
#include "game/camera/change_camera_vision.h"

#include "engine/physics/physics.h"
#include "engine/render/camera_brain.h"
#include "game/core/framework/level_editor.h"
#include "game/core/framework/objects.h"
#include "game/heroine/player_controller.h"

REGISTER_COMPONENT(ChangeCameraVision);

namespace {

void SetBlendTime(CameraBrain& brain, float seconds) {
    brain.RetimeBlend(seconds);
    brain.defaultBlendTime = seconds;
}

}  // namespace

void ChangeCameraVision::Describe(Schema<ChangeCameraVision>& schema) {
    schema.Field("virtualCamera", &ChangeCameraVision::virtualCamera).Required();
    schema.Field("target", &ChangeCameraVision::target).Required();
    schema.Field("thisObject", &ChangeCameraVision::thisObject).Required();
    schema.Field("rotateCam", &ChangeCameraVision::rotateCam);
    schema.Field("activedPriority", &ChangeCameraVision::activedPriority);
    schema.Field("desactivedPriority", &ChangeCameraVision::desactivedPriority);
    schema.Field("fadeIn", &ChangeCameraVision::fadeIn);
    schema.Field("fadeOut", &ChangeCameraVision::fadeOut);
    schema.Field("blockX", &ChangeCameraVision::blockX);
    schema.Field("blockY", &ChangeCameraVision::blockY);
    schema.Field("layerMask", &ChangeCameraVision::layerMask);
    schema.Operation("ChangeCameraActivePriority", &ChangeCameraVision::ChangeCameraActivePriority);
}

void ChangeCameraVision::OnLoaded() {
    cc = Get<BoxCollider>();
    Require(static_cast<bool>(cc), "needs a BoxCollider on its object");
    // MoveTarget reads `targetCam` unchecked on a locked axis, so its absence has to be caught at
    // loading.
    Require(!(blockX || blockY) || thisObject->targetCam, "locks an axis, but its piece has no targetCam");
}

// Starts low, so that the zone makes no claim to the view before LateUpdate has tested the box.
void ChangeCameraVision::Awake() { virtualCamera->priority = desactivedPriority; }

void ChangeCameraVision::AlignCamera() {
    virtualCamera->Object().SetRotation(rotateCam ? thisObject->Object().Rotation() : 0.0f);
}

void ChangeCameraVision::LateUpdate() {
    LevelEditor* director = LevelEditor::instance.Get();
    if (!director) return;

    if (HoldsHeroine()) {
        TakeView(*director);
    } else {
        GiveUpView(*director);
    }

    // The view decides here, not the box: a camera that is still live after she has left keeps its
    // target on her.
    if (!director->mainCamBrain->IsLive(*virtualCamera)) return;
    // Left alone during a blend, so until that ends other zones are measured against the priority
    // recorded before it.
    if (!director->mainCamBrain->IsBlending()) director->camAblandPriority = activedPriority;
    MoveTarget(director->player->camTarget());
    _wasThat = true;
}

// Whatever collider the mask lets through counts as the heroine, so `layerMask` has to single her
// out.
bool ChangeCameraVision::HoldsHeroine() const {
    const float turn = thisObject->Object().LocalRotation();
    return Physics::OverlapBox(cc->Bounds().Center(), cc->Size(), turn, layerMask) != nullptr;
}

void ChangeCameraVision::TakeView(LevelEditor& director) {
    CameraBrain& brain = *director.mainCamBrain;
    const VirtualCamera* active = brain.ActiveCamera();
    const bool takesOver = active && !brain.IsLive(*virtualCamera) && activedPriority >= active->priority;
    // With an `activedPriority` of 10 against an active camera of 5, the zone takes over, but sets
    // its `fadeIn` only if `camAblandPriority` is 10 or less. Ties go to this zone.
    if (takesOver && activedPriority >= director.camAblandPriority) SetBlendTime(brain, fadeIn);
    // Written every frame she is inside, so a value from ChangeCameraActivePriority takes effect
    // without her entering again.
    virtualCamera->priority = activedPriority;
}

void ChangeCameraVision::GiveUpView(LevelEditor& director) {
    // `_wasThat` still tells of an earlier frame here, as LateUpdate sets it after this call. It
    // is set again while the camera stays live, so this branch can run for several frames after
    // she leaves.
    if (std::exchange(_wasThat, false) && activedPriority >= director.camAblandPriority) {
        director.camAblandPriority = activedPriority;
        SetBlendTime(*director.mainCamBrain, fadeOut);
    }
    // Even if it was never live: she may have crossed it under a higher camera, and it must not take over afterwards.
    virtualCamera->priority = desactivedPriority;
}

// A locked axis takes the lock point's coordinate and the other follows her: with `blockX`, a lock
// at (3, 5) and her at (8, 2), the target goes to (3, 2).
void ChangeCameraVision::MoveTarget(Vec2 point) {
    if (blockX) point.x = thisObject->targetCam->Position().x;
    if (blockY) point.y = thisObject->targetCam->Position().y;
    target->SetPosition(point);
}
