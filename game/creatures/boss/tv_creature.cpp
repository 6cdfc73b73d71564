/*
 * Runs the creature as a state machine over its animator, sounds, light and cables. ActiveDarurur,
 * ActiveOn2 and ResetCreature put it in APPEAR, and FinishAppear, reached by a timer or by the
 * clip's event, moves it on to MOVING. Update then does the work of the current state, while
 * TakeDamage and TurnOff take it to DISAPEAR and OFF, where the timers are held at zero. Cables
 * are placed in LateUpdate, after the frame's movement.
 */
#include "game/creatures/boss/tv_creature.h"

#include "engine/animation/animator.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/framework/level_editor.h"
#include "game/creatures/boss/darurur_animation_controller.h"
#include "game/creatures/boss/darurur_cables_grab_points.h"
#include "game/creatures/boss/darurur_cables_ik.h"
#include "game/creatures/boss/darurur_controller.h"
#include "game/creatures/boss/tv_creature_points.h"
#include "game/heroine/player_controller.h"

REGISTER_COMPONENT(TVCreature);

using enum TVCreatueState;

namespace {

constexpr float kEyeSmoothTime = 0.3f;
constexpr float kEyeReach = 0.7f;
constexpr int kHumSpeedParameter = 0;

void PlayIfSet(const Ref<SoundEmitter>& sound) {
    if (sound) sound->Play();
}

}  // namespace

void TVCreature::Describe(Schema<TVCreature>& schema) {
    schema.Field("state", &TVCreature::state);
    schema.Field("finalDarurur", &TVCreature::finalDarurur);
    schema.Field("waitToStartAttackLoop", &TVCreature::waitToStartAttackLoop);
    schema.Field("animator", &TVCreature::animator).Required();
    schema.Field("lightPont", &TVCreature::lightPont).Required();
    schema.Field("spriteRenderer", &TVCreature::spriteRenderer);
    schema.Field("screensAnimator", &TVCreature::screensAnimator);
    schema.Field("activeScreenBroken01", &TVCreature::activeScreenBroken01);
    schema.Field("activeScreenBroken02", &TVCreature::activeScreenBroken02);
    schema.Field("rootBone", &TVCreature::rootBone);
    schema.Field("darururCablesGrabPoint", &TVCreature::darururCablesGrabPoint);
    schema.Field("cablesIK", &TVCreature::cablesIK);
    schema.Field("waitToUpdateIK", &TVCreature::waitToUpdateIK);
    schema.Field("turnOnCinematic_SFX", &TVCreature::turnOnCinematic_SFX);
    schema.Field("turnOn_sfx", &TVCreature::turnOn_sfx);
    schema.Field("turnOff_sfx", &TVCreature::turnOff_sfx);
    schema.Field("idle_sfx", &TVCreature::idle_sfx);
    schema.Field("musicFactory", &TVCreature::musicFactory);
    schema.Field("playCinematicOnSFX", &TVCreature::playCinematicOnSFX);
    schema.Field("maxVelocityToIdleSFX", &TVCreature::maxVelocityToIdleSFX);

    schema.Operation("ActiveDarurur", &TVCreature::ActiveDarurur);
    schema.Operation("ActiveOn2", &TVCreature::ActiveOn2);
    schema.Operation("ResetCreature", &TVCreature::ResetCreature);
    schema.Operation("FinishAppear", &TVCreature::FinishAppear);
    schema.Operation("TurnOff", &TVCreature::TurnOff);
    schema.Operation("TakeDamage", &TVCreature::TakeDamage);
    schema.Operation("TurrnOffSfx", &TVCreature::TurrnOffSfx);
    schema.Operation("ActiveCables", &TVCreature::ActiveCables);
    schema.Operation("ChangeIdleSFXParm", &TVCreature::ChangeIdleSFXParm);

    DescribeAttack(schema);
    DescribePath(schema);
}

PlayerController& TVCreature::Heroine() { return *LevelEditor::instance->player; }

void TVCreature::OnLoaded() {
    // Points listed in the scene win; the children of `pathRoot` are used only when none are
    // listed.
    if (points.empty() && pathRoot) {
        for (TVCreaturePoints* point : pathRoot->GetAllInChildren<TVCreaturePoints>()) points.emplace_back(point);
    }
    Require(points.size() >= 2, "its path needs at least two points");
    Require(cablesIK.empty() || (rootBone && darururCablesGrabPoint), "its cables need a root bone and a grab line");
    // Here and not on waking, since a respawn may reset a creature that has never been active.
    if (waitToUpdateIK.size() != cablesIK.size()) waitToUpdateIK.assign(cablesIK.size(), false);
}

void TVCreature::Awake() {
    if (screensAnimator && activeScreenBroken01) screensAnimator->SetBool("Broken_01", true);
    if (screensAnimator && activeScreenBroken02) screensAnimator->SetBool("Broken_02", true);
    animator->SetFinal(finalDarurur);
}

void TVCreature::OnEnable() {
    // The clips' side of the conversation: they call the animation controller, which raises these
    // events, and the creature acts on them.
    animator->OnFinishAppearAnim.AddWhileEnabled(this, &TVCreature::FinishAppear);
    animator->doSFXTurnOff.AddWhileEnabled(this, &TVCreature::TurrnOffSfx);
    animator->activeCablesAuto.AddWhileEnabled(this, &TVCreature::ActiveCables);
}

void TVCreature::Start() {
    // A creature placed in SHOW_UP holds this pose, and Update passes it over, until something
    // such as ActiveOn2 changes the state.
    if (state == SHOW_UP) animator->SetOn2(true);
}

void TVCreature::OnDisable() { OnAttack.Clear(); }

void TVCreature::Update() {
    if (!LevelEditor::IsPlaying() || state == SHOW_UP) return;
    UpdateEye();
    UpdateHum();
    // The eye and the hum come before this, so the gaze still follows her and the hum is stopped
    // in the states that return early or only reset timers.
    if (state == DISAPEAR) return ResetTimers();
    if (state == APPEAR) return UpdateAppear();

    // Comes before the state is tested, so a change of state made there takes effect in the same
    // frame. A final creature skips it.
    if (!finalDarurur) UpdateAttackTiming();
    if (state == ATTACK) {
        UpdateAttack();
    } else if (state == MOVING) {
        UpdateDecay();
        FollowPath();
        __time += Time::Delta();
    } else {
        ResetTimers();
    }
}

void TVCreature::LateUpdate() {
    for (size_t i = 0; i < cablesIK.size(); ++i) {
        // A waiting cable is left wherever its object is until ActiveCables releases it.
        if (!waitToUpdateIK[i]) cablesIK[i]->LateUpdatePosition();
    }
}

void TVCreature::UpdateEye() {
    const Vec2 offset = Heroine().Position() - animator->centerEyePosition->Position();
    // Smoothing starts from last frame's clamped gaze, so the eye does not have to work back from
    // beyond its limit when she returns.
    const Vec2 gaze = SmoothDamp(__playerDirection, offset * animator->normalizeMultiplyEyeAnimation,
                                 __refPlayerDirectionVelocity, kEyeSmoothTime, Time::Delta());
    // Each axis is limited separately. With a multiplier of 0.1, an offset of 5 units gives 0.5,
    // and one of 10 would give 1 but stops at 0.7.
    __playerDirection = glm::clamp(gaze, -kEyeReach, kEyeReach);
    animator->SetEyePosition(__playerDirection.x, __playerDirection.y);
}

void TVCreature::UpdateHum() {
    if (!idle_sfx) return;
    if (state == ATTACK || state == MOVING) {
        idle_sfx->PlayIfSilent();
    } else {
        idle_sfx->Stop();
    }
    // The direction does not matter: a velocity of -3 against a maximum of 6 gives 0.5. A maximum
    // of 0 means the hum ignores speed, and avoids dividing by zero.
    const float speed = maxVelocityToIdleSFX == 0.0f ? 0.0f : std::abs(refVelocity.x / maxVelocityToIdleSFX);
    ChangeIdleSFXParm(kHumSpeedParameter, speed);
}

void TVCreature::ChangeIdleSFXParm(int index, float value) {
    // UpdateHum calls this every frame, so the parameter is set only when its value differs.
    if (idle_sfx && idle_sfx->Parameter(index) != value) idle_sfx->SetParameter(index, value);
}

void TVCreature::UpdateAppear() {
    __appearTime += Time::Delta();
    // The clip's finish event may call FinishAppear before this time is up. The state is then
    // MOVING, and this method is no longer reached.
    if (__appearTime < waitToStartAttackLoop) return;
    if (musicFactory) musicFactory->ChangeMusicSpecificParameters(AudioController::kSection, 1.0f);
    FinishAppear();
}

void TVCreature::ResetTimers() {
    __time = 0.0f;
    __appearTime = 0.0f;
}

void TVCreature::BeginAppear() {
    // FinishAppear sets this trigger, and one still pending from an earlier appearance could cut
    // the new one short.
    animator->ResetExitTurnOnTrigger();
    state = APPEAR;
    ResetTimers();
}

void TVCreature::ActiveDarurur() {
    BeginAppear();
    PlayIfSet(playCinematicOnSFX ? turnOnCinematic_SFX : turnOn_sfx);
    animator->SetOn(true);
}

void TVCreature::ActiveOn2() {
    BeginAppear();
    // Lowers the flag that Start raised for SHOW_UP, which lets the animator leave that pose.
    animator->SetOn2(false);
}

void TVCreature::ResetCreature() {
    BeginAppear();
    // Set again although Awake does it, because a reset may reach a creature that has not woken
    // yet.
    animator->SetFinal(finalDarurur);
    animator->SetOn(true);
    lightPont->outerRadius = 0.0f;
    if (finalDarurur) {
        PlayIfSet(turnOn_sfx);
        // Plays the state directly, so a respawn looks the same whatever the animator was doing
        // before.
        animator->ExecuteFinalTurnOnFlag();
    } else {
        PlayIfSet(turnOnCinematic_SFX);
        animator->ExecuteTurnOn();
    }
    // Done here without waiting for the clip's event, so every cable takes hold where it is and
    // none stays waiting from before.
    ActiveCables();
}

void TVCreature::FinishAppear() {
    ResetTimers();
    // Tells the animator to leave its turn-on state, to match the move to MOVING on the next line.
    animator->SetExitTurnOnTrigger();
    state = MOVING;
    // Raises the scene's attack event each time the creature finishes appearing, including after a
    // respawn.
    DarururController::Instance()->AddDarururAttackAnim();
}

void TVCreature::TurnOff() {
    TurrnOffSfx();
    state = OFF;
    __time = 0.0f;
    lightPont->outerRadius = 0.0f;
    animator->SetOn(false);
    // Jumps straight to the turned-off state, where TakeDamage goes through a trigger and lets the
    // animator play the blow.
    animator->GoToTurnOff();
}

void TVCreature::TakeDamage() {
    // Leaving ATTACK or MOVING here ends that state's work from the next Update. The radius is
    // cleared as well, so the light does not linger at its last size.
    state = DISAPEAR;
    lightPont->outerRadius = 0.0f;
    animator->ResetExitTurnOnTrigger();
    animator->SetAttack(false);
    animator->SetOn(false);
    animator->TakeDamage();
}

void TVCreature::TurrnOffSfx() { PlayIfSet(turnOff_sfx); }

void TVCreature::ActiveCables() {
    for (size_t i = 0; i < cablesIK.size(); ++i) {
        // The hold is taken before the cable is released, so its first update starts from where
        // the end is now and not from an old point.
        cablesIK[i]->SetCurrentPosition();
        waitToUpdateIK[i] = false;
    }
}
