/*
 * Works out, each frame, how far the followed object is from the middle of the box, and turns that
 * into a picture offset for each listed sprite. Nothing is summed up between frames, so the same
 * position gives the same offset.
 */
#include "game/effects/reflection/blur_camera_follow_player.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/reflection/blur_behavior.h"

REGISTER_COMPONENT(BlurCameraFollowPlayer);

void BlurCameraFollowPlayer::Describe(Schema<BlurCameraFollowPlayer>& schema) {
    schema.Field("objectToFollowPlayer", &BlurCameraFollowPlayer::objectToFollowPlayer).Required();
    schema.Field("cc", &BlurCameraFollowPlayer::cc).Required();
    schema.Field("blurClasses", &BlurCameraFollowPlayer::blurClasses);
}

void BlurOffset::Describe(Schema<BlurOffset>& schema) {
    schema.Field("blurBehavior", &BlurOffset::blurBehavior).Required();
    schema.Field("initialOffset", &BlurOffset::initialOffset);
    schema.Field("speedMult", &BlurOffset::speedMult);
    schema.Field("speed", &BlurOffset::speed);
}

void BlurCameraFollowPlayer::LateUpdate() {
    const Vec2 distance = cc->Bounds().Center() - objectToFollowPlayer->Position();
    for (const BlurOffset& slide : blurClasses) {
        const Vec2 tiling = slide.blurBehavior->GetTilling();
        // A tiling of zero would divide by zero; x then rests on `initialOffset` alone. With
        // distance 2, tiling 0.5 and an initial 1, x is 1 - 4 = -3 before the speeds.
        const float across = tiling.x != 0.0f ? distance.x / tiling.x : 0.0f;
        const Vec2 offset(slide.initialOffset.x - across, tiling.y * (distance.y + slide.initialOffset.y));
        slide.blurBehavior->spriteRenderer->values.SetVector("_Offset", offset * slide.speed * slide.speedMult);
    }
}
