/*
 * Contact with the heroine raises a flag, and LateUpdate spends it to place the reflection camera
 * and then shift each mirror's picture. The shift is measured from the camera's new position, so
 * the camera has to move first. Without fresh contact, both stay as they were last left.
 */
#include "game/effects/reflection/reflection_camera_follow_player.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/framework/level_editor.h"
#include "game/core/framework/tags.h"
#include "game/effects/reflection/reflection_behavior.h"
#include "game/heroine/player_controller.h"

REGISTER_COMPONENT(ReflectionCameraFollowPlayer);

void ReflectionCameraFollowPlayer::Describe(Schema<ReflectionCameraFollowPlayer>& schema) {
    schema.Field("blockX", &ReflectionCameraFollowPlayer::blockX);
    schema.Field("blockY", &ReflectionCameraFollowPlayer::blockY);
    schema.Field("followMainCamera", &ReflectionCameraFollowPlayer::followMainCamera);
    schema.Field("followPlayer", &ReflectionCameraFollowPlayer::followPlayer);
    schema.Field("mainCamera", &ReflectionCameraFollowPlayer::mainCamera);
    schema.Field("cameraToFollowPlayer", &ReflectionCameraFollowPlayer::cameraToFollowPlayer).Required();
    schema.Field("transformToCameraFollow", &ReflectionCameraFollowPlayer::transformToCameraFollow);
    schema.Field("orthSize", &ReflectionCameraFollowPlayer::orthSize);
    schema.Field("cc", &ReflectionCameraFollowPlayer::cc).Required();
    schema.Field("reflections", &ReflectionCameraFollowPlayer::reflections);
}

void ReflectionOffset::Describe(Schema<ReflectionOffset>& schema) {
    schema.Field("reflectionBehavior", &ReflectionOffset::reflectionBehavior).Required();
    schema.Field("initialOffset", &ReflectionOffset::initialOffset);
    schema.Field("speed", &ReflectionOffset::speed);
    schema.Field("blockY", &ReflectionOffset::blockY);
}

void ReflectionCameraFollowPlayer::OnLoaded() {
    // The main camera is needed only when it is the one followed; otherwise the player or a set
    // object will do.
    const bool hasLead = followMainCamera ? static_cast<bool>(mainCamera) : followPlayer || transformToCameraFollow;
    Require(hasLead, "has nothing to follow");
}

void ReflectionCameraFollowPlayer::OnTriggerStay(Collider& other) {
    if (other.HasTag(tags::Player)) _onPlayer = true;
}

void ReflectionCameraFollowPlayer::LateUpdate() {
    // Reads and clears the flag in one step, so each update needs a contact reported since the one
    // before.
    if (!std::exchange(_onPlayer, false)) return;
    MoveCamera();
    SlidePictures();
}

void ReflectionCameraFollowPlayer::MoveCamera() {
    Camera& camera = *cameraToFollowPlayer;
    // In this mode the camera copies the main one's place and size, and `blockX`, `blockY`,
    // `orthSize` and the box's width play no part.
    if (followMainCamera) {
        camera.orthographicSize = mainCamera->orthographicSize;
        camera.Object().SetPosition3(mainCamera->Object().Position3());
        return;
    }
    // `followPlayer` wins when a `transformToCameraFollow` is set as well.
    Vec2 point = followPlayer ? LevelEditor::instance->player->bodyPosition() : transformToCameraFollow->Position();
    const float halfWidth = cc->Size().x * 0.5f;
    // Keeps x within half the box's width of this object: at x 10 with a width of 6, the range is
    // 7 to 13, and a point at 15 gives 13. y has no such limit.
    point.x = blockX ? Position().x : Clamp(point.x, Position().x - halfWidth, Position().x + halfWidth);
    if (blockY) point.y = Position().y;
    camera.Object().SetPosition(point);
    camera.orthographicSize = orthSize;
}

void ReflectionCameraFollowPlayer::SlidePictures() {
    const Vec2 distance = cc->Bounds().Center() - cameraToFollowPlayer->Position();
    for (const ReflectionOffset& slide : reflections) {
        const ReflectionBehavior& mirror = *slide.reflectionBehavior;
        const Vec2 tiling = mirror.GetTilling();
        // The initial offset is added after the tiling in x but before it in y. With distance 2,
        // tiling 0.25, speed 1 and an initial 0.5, x is 1.0 and y is 0.625.
        _offset.x = slide.speed.x * (slide.initialOffset.x + distance.x * tiling.x);
        if (!slide.blockY) _offset.y = tiling.y * slide.speed.y * (distance.y + slide.initialOffset.y);
        // Starts from the mirror's authored offset each time, so shifts do not pile up from frame
        // to frame.
        mirror.spriteRenderer->values.SetVector("_Offset", mirror.GetOffset() + _offset);
    }
}
