/*
 * Plays a sound while the rustler moves within the bush's width. A trigger contact starts one
 * routine, which then watches the rustler's position itself, frame by frame, and silences the
 * sound when the rustler stands still or leaves.
 */
#include "game/puzzles/scenery/sfx_when_walk_on_bush.h"

#include "engine/audio/sound_emitter.h"
#include "engine/physics/collider.h"
#include "game/core/framework/level_editor.h"
#include "game/core/framework/tags.h"
#include "game/heroine/player_controller.h"

REGISTER_COMPONENT(SFXWhenWalkOnBush);

namespace {

constexpr float kRustlingSpeed = 0.5f;
constexpr float kRustlingStep = 0.01f;  // a frame

}  // namespace

void SFXWhenWalkOnBush::Describe(Schema<SFXWhenWalkOnBush>& schema) {
    schema.Field("sfx", &SFXWhenWalkOnBush::sfx).Required();
    schema.Field("boxCollider", &SFXWhenWalkOnBush::boxCollider).Required();
    schema.Field("useThisObjectToDetectCollision", &SFXWhenWalkOnBush::useThisObjectToDetectCollision);
}

void SFXWhenWalkOnBush::OnTriggerStay(Collider& other) {
    const bool rustles = other.HasTag(tags::Player) || useThisObjectToDetectCollision == &other.Object();
    // Contact is reported again and again, so a running routine is left alone instead of stacking
    // a second one.
    if (rustles && !onPlayerCoroutine.IsRunning()) onPlayerCoroutine = StartRoutine(OnPlayer());
}

Routine SFXWhenWalkOnBush::OnPlayer() {
    const Ref<SceneObject> rustler =
        useThisObjectToDetectCollision ? useThisObjectToDetectCollision : &LevelEditor::instance->player->Object();
    const Rect bush = boxCollider->Bounds();
    // Only x counts, so a jump above the bush doesn't end the routine.
    while (rustler && rustler->Position().x >= bush.min.x && rustler->Position().x <= bush.max.x) {
        if (IsRustlerMoving()) {
            sfx->PlayIfSilent();
        } else {
            sfx->Stop();
        }
        co_await NextFrame();
    }
    sfx->Stop();
}

bool SFXWhenWalkOnBush::IsRustlerMoving() {
    if (!useThisObjectToDetectCollision)
        return std::abs(LevelEditor::instance->player->GetPlayerSpeed().x) > kRustlingSpeed;
    const Vec2 position = useThisObjectToDetectCollision->Position();
    // The exchange stores this position for the next call, so call this once a frame: going from
    // 2.00 to 2.02 is a step of 0.02, and rustles.
    return std::abs(position.x - std::exchange(_oldPosition, position).x) > kRustlingStep;
}
