/*
 * Reacts to the player entering the plant's trigger: the sprites sway away from the side she is
 * on, and above a horizontal speed of 1 the particles fly. A dandelion swaps its sprite for the
 * bare one the first time, while another plant plays its particles at each fast entry. The
 * animators to sway are picked after that, by which objects are active.
 */
#include "game/puzzles/scenery/plant_collider_anim.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/framework/level_editor.h"
#include "game/core/framework/tags.h"
#include "game/heroine/player_controller.h"

REGISTER_COMPONENT(PlantColliderAnim);

namespace {

constexpr float kSheddingSpeed = 1.0f;

}  // namespace

void PlantColliderAnim::Describe(Schema<PlantColliderAnim>& schema) {
    schema.Field("_animator", &PlantColliderAnim::_animator).Required();
    schema.Field("_spriteRenderer", &PlantColliderAnim::_spriteRenderer);
    schema.Field("_animatorwithoutFlower", &PlantColliderAnim::_animatorwithoutFlower);
    schema.Field("_withoutFlowerSpriteRenderer", &PlantColliderAnim::_withoutFlowerSpriteRenderer);
    schema.Field("_flowerParticle", &PlantColliderAnim::_flowerParticle);
    schema.Field("_isDandelion", &PlantColliderAnim::_isDandelion);
    schema.Status("_removedFlower", &PlantColliderAnim::_removedFlower);
}

void PlantColliderAnim::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(tags::Player)) return;
    const PlayerController& player = *LevelEditor::instance->player;
    const float speed = std::abs(player.GetPlayerSpeed().x);
    const bool fromLeft = other.Position().x < Position().x;

    // Shedding comes before the sway, since it may switch on the bare look, whose animator must
    // then get the trigger too.
    if (speed > kSheddingSpeed && _isDandelion) RemoveFlowers(fromLeft);
    if (speed > kSheddingSpeed && !_isDandelion && _flowerParticle) _flowerParticle->Play();

    for (Animator* animator : ShownAnimators()) {
        animator->SetFloat("Velocity", Progress(speed, player.movementSpeed));
        animator->SetTrigger(fromLeft ? "ToRight" : "ToLeft");
    }
    StartRoutine(ResetTriggers());
}

void PlantColliderAnim::RemoveFlowers(bool toRight) {
    // The flag is set even without a bare sprite or particles, so a dandelion sheds at most once.
    if (std::exchange(_removedFlower, true)) return;
    if (_withoutFlowerSpriteRenderer) {
        _spriteRenderer->Object().SetActive(false);
        _withoutFlowerSpriteRenderer->Object().SetActive(true);
    }
    if (!_flowerParticle) return;
    _flowerParticle->velocityX = toRight ? 1.0f : -1.0f;
    _flowerParticle->Play();
}

// A trigger that no transition has used stays set and would start a late sway. The frame's wait
// lets the animators read it first.
Routine PlantColliderAnim::ResetTriggers() {
    co_await NextFrame();
    for (Animator* animator : ShownAnimators()) {
        animator->ResetTrigger("ToRight");
        animator->ResetTrigger("ToLeft");
    }
}

std::vector<Animator*> PlantColliderAnim::ShownAnimators() const {
    std::vector<Animator*> shown;
    if (_animator->Object().IsActive()) shown.push_back(_animator.Get());
    if (_animatorwithoutFlower && _withoutFlowerSpriteRenderer->Object().IsActive())
        shown.push_back(_animatorwithoutFlower.Get());
    return shown;
}
