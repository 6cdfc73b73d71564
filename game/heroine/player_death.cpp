/*
 * Handles the blows and deaths that befall the heroine. A take-down trigger only knocks her back,
 * while dead zones, the two enemy deaths and an absorption end in Dead(), which stops her body,
 * plays the death and locks camera and input. From there the path splits on whether her object is
 * active: if it is, DeathWait() reloads the game after a pause, and if not, DeadFadeInComplete()
 * resets her first. _isDead keeps most of these entries from starting a second death.
 */
#include "engine/render/virtual_camera.h"
#include "game/core/achievements/achievement_manager.h"
#include "game/core/audio/play_audio_emitter.h"
#include "game/core/flow/loading.h"
#include "game/core/framework/level_editor.h"
#include "game/core/framework/tags.h"
#include "game/heroine/player_audio_controller.h"
#include "game/heroine/player_controller.h"
#include "game/heroine/states/ledge_state.h"
#include "game/heroine/vessa_animation_controller.h"
#include "game/heroine/vessa_death_behavior.h"

using DeathCheckKeys = SaveManager::SaveKeys::DeathCheckKeys;

namespace {

constexpr float kKnockBackSpeed = 2.0f;
constexpr float kKnockBackTime = 0.6f;
constexpr float kShelterRadius = 0.1f;
constexpr int kAbsorbedCameraPriority = 10;

void ReloadGame() { Loading::Instance()->LoadScene("Game", true); }

}  // namespace

void PlayerController::OnTriggerEnter(Collider& other) {
    if (other.HasTag(tags::TakeDown)) {
        if (rope) ExitRope();
        Sounds().PlaySFXHit();
        if (PlayAudioEmitter* sounds = other.Get<PlayAudioEmitter>()) sounds->PlayAllAudio();
        // Pushes her away from what hit her: with the other at x 3 and her at x 5, the test is
        // true and she flies right.
        StartRoutine(AddForce(other.Position().x <= Position().x));
    } else if (other.HasTag(tags::DeadZone) && !_isDead) {
        Dead();
    } else if (other.HasTag(tags::DeadZoneWater) && !_isDead) {
        OnWater();
        // Set before Dead(), which rewinds the animation to time zero, so it is the water death
        // that gets rewound.
        animator->SetStateImmediately(StateAnimation::WATER_DEATH);
        Dead();
    }
}

void PlayerController::OnWater() { Sounds().PlaySFXWater(); }

Routine PlayerController::AddForce(bool toTheRight) {
    exitingSlider = true;
    const Vec2 push = (toTheRight ? kRight : kLeft) * kKnockBackSpeed;
    // The blend factor is t * 0.6, so even at t = 1 the velocity still holds 40% of the push.
    co_await Over(kKnockBackTime, [&](float t) { rb->SetVelocity(Lerp(push, Physics::kGravity, t * kKnockBackTime)); });
    exitingSlider = false;
}

void PlayerController::Dead() {
    if (rope) ExitRope();
    if (IsIn<LedgeState>()) DropFromLedge();
    rb->SetSimulated(false);
    animator->SetAnimationTime(0.0f);
    animator->vessaDeathBehavior->Death();
    _isDead = true;

    LevelEditor::instance->LockCamera();
    SetInputsEnabled(false);
    // After an absorption her object is off, and DeadFadeInComplete does the reload.
    if (Object().IsActive()) StartRoutine(DeathWait());
}

Routine PlayerController::DeathWait() {
    co_await Seconds(_waitDeath);
    ReloadGame();
}

void PlayerController::DeadByAggro(Vec2) {
    // Tested before the sound and the achievement, so one death is not counted twice.
    if (_isDead) return;
    Sounds().PlaySFXDeathAggro();
    AchievementManager::Instance()->DeathBy(DeathCheckKeys::AggroEncounter);
    Dead();
}

void PlayerController::DeadByDarurur() {
    if (m_Immortal || _isDead) return;
    Sounds().PlaySFXDeathDarurur();
    AchievementManager::Instance()->DeathBy(DeathCheckKeys::DarururEncounter);
    Dead();
}

// Returns how many shelters overlap her, and the buffer of two caps the count at 2.
int PlayerController::CheckIfIsProtected() const {
    Collider* shelters[2];
    return static_cast<int>(
        Physics::OverlapCircleAll(Position(), kShelterRadius, darururProtectionLayer, shelters).size());
}

void PlayerController::BeingAbsorbed(Ref<SceneObject> target, float time) {
    _beingAbsorbed = true;
    LevelEditor::instance->SetBlockPlayer(true);
    animator->SetStateImmediately(StateAnimation::SURPRISE);
    LevelEditor::instance->virtualCamDead->priority = kAbsorbedCameraPriority;
    StartRoutine(Absorb(target, time));
}

Routine PlayerController::Absorb(Ref<SceneObject> target, float time) {
    const Vec2 start = Position();
    // The target's position is read anew at each step, so she still arrives if it moves.
    co_await Over(time, [&](float t) { Object().SetPosition(Lerp(start, target->Position(), t)); });
    LevelEditor::instance->virtualCamDead->priority = -1;
    // Must come before Dead(), which starts the timed reload only for an active object.
    Object().SetActive(false);
    _beingAbsorbed = false;
    Dead();
}

void PlayerController::DeadFadeInComplete() {
    _isDead = false;
    PlayerReset();
    LevelEditor::instance->SetBlockPlayer(false);
    Object().SetActive(true);
    animator->SetStateImmediately(StateAnimation::IDLE);
    ReloadGame();
}
