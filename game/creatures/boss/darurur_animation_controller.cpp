/*
 * Passes the creature's settings on to the animator and the clips' calls back to the creature.
 * TVCreature writes the parameters and starts states through it, while clips call the operations
 * registered here: some change the skin or play a sound, and others raise events that TVCreature
 * listens to. The skeleton, the animator and the eye's centre are required and used unchecked. The
 * two sounds may be left out, so they are checked before they play.
 */
#include "game/creatures/boss/darurur_animation_controller.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/audio/sound_emitter.h"

REGISTER_COMPONENT(DarururAnimationController);

void DarururAnimationController::Describe(Schema<DarururAnimationController>& schema) {
    schema.Field("skeleton", &DarururAnimationController::skeleton).Required();
    schema.Field("anim", &DarururAnimationController::anim).Required();
    schema.Field("centerEyePosition", &DarururAnimationController::centerEyePosition).Required();
    schema.Field("normalizeMultiplyEyeAnimation", &DarururAnimationController::normalizeMultiplyEyeAnimation);
    schema.Field("normalSkin", &DarururAnimationController::normalSkin);
    schema.Field("attackSkin", &DarururAnimationController::attackSkin);
    schema.Field("damageSkin", &DarururAnimationController::damageSkin);
    schema.Field("currentSkin", &DarururAnimationController::currentSkin);
    schema.Field("scream_sfx", &DarururAnimationController::scream_sfx);
    schema.Field("activeSecond_SFX", &DarururAnimationController::activeSecond_SFX);

    // Clips and scenes reach these by the string, so a changed spelling here would cut off those
    // that still use the old one.
    schema.Operation("FinishAppearAnim", &DarururAnimationController::FinishAppearAnim);
    schema.Operation("TurrnOffSFX", &DarururAnimationController::TurrnOffSFX);
    schema.Operation("ActiveCables", &DarururAnimationController::ActiveCables);
    schema.Operation("ChangeToNormalSkin", &DarururAnimationController::ChangeToNormalSkin);
    schema.Operation("ChangeToAttackSkin", &DarururAnimationController::ChangeToAttackSkin);
    schema.Operation("ChangeToDamageSkinSkin", &DarururAnimationController::ChangeToDamageSkinSkin);
    schema.Operation("ResetAnimState", &DarururAnimationController::ResetAnimState);
    schema.Operation("SetAnimStateBool", &DarururAnimationController::SetAnimStateBool);
    schema.Operation("DisableObject", &DarururAnimationController::DisableObject);
    schema.Operation("PlayScreamSFX", &DarururAnimationController::PlayScreamSFX);
    schema.Operation("PlayActiveSecondSFX", &DarururAnimationController::PlayActiveSecondSFX);
}

void DarururAnimationController::SetEyePosition(float x, float y) {
    anim->SetFloat("X", x);
    anim->SetFloat("Y", y);
}

void DarururAnimationController::TakeDamage() {
    anim->SetTrigger("TakeDamage");
    // The trigger is set at once and withdrawn three frames later, which is how long a state has
    // to take it up.
    StartRoutine(ResetTakeDamage());
}

// A blow that no state takes up must not land later.
Routine DarururAnimationController::ResetTakeDamage() {
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
    anim->ResetTrigger("TakeDamage");
}

// Puts back only the skin, the gaze and "Attack"; "On", "On2" and "Final" keep their values. The
// gaze is centred in the animator alone, so the next TVCreature::UpdateEye writes the creature's
// own smoothed value over it.
void DarururAnimationController::ResetAnimState() {
    ChangeToNormalSkin();
    SetEyePosition(0.0f, 0.0f);
    SetAttack(false);
}

void DarururAnimationController::ChangeSkin(const std::string& skin) {
    skeleton->SetSkin(skin);
    // Read back from the skeleton, not copied from `skin`, so the field shows what the skeleton
    // reports.
    currentSkin = skeleton->SkinName();
}

void DarururAnimationController::PlayScreamSFX() {
    if (scream_sfx) scream_sfx->Play();
}

void DarururAnimationController::PlayActiveSecondSFX() {
    if (activeSecond_SFX) activeSecond_SFX->Play();
}
