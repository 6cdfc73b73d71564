#pragma once

#include "engine/animation/animator.h"

class SkeletonAnimation;
class SoundEmitter;

/// Stands between Darurur and its figure: the creature sets the animator's parameters through it, and the clips call
/// back through it.
class DarururAnimationController : public Component {
public:
    static void Describe(Schema<DarururAnimationController>& schema);

    // For the creature
    void SetEyePosition(float x, float y);
    void SetFinal(bool value) { SetAnimStateBool("Final", value); }
    void SetAttack(bool value) { SetAnimStateBool("Attack", value); }
    void SetOn(bool value) { SetAnimStateBool("On", value); }
    void SetOn2(bool value) { SetAnimStateBool("On2", value); }
    void SetExitTurnOnTrigger() { anim->SetTrigger("ExitTurnOn"); }
    void ResetExitTurnOnTrigger() { anim->ResetTrigger("ExitTurnOn"); }
    void ExecuteTurnOn() { anim->Play("simple_turnOn"); }
    void ExecuteFinalTurnOnFlag() { anim->Play("FinalStartFlag"); }
    void GoToTurnOff() { anim->Play("simple_turnOff_frame"); }
    void TakeDamage();

    // For clips and scenes
    void FinishAppearAnim() { OnFinishAppearAnim.Raise(); }
    void TurrnOffSFX() { doSFXTurnOff.Raise(); }
    void ActiveCables() { activeCablesAuto.Raise(); }
    void ChangeToNormalSkin() { ChangeSkin(normalSkin); }
    void ChangeToAttackSkin() { ChangeSkin(attackSkin); }
    void ChangeToDamageSkinSkin() { ChangeSkin(damageSkin); }
    void ResetAnimState();
    void SetAnimStateBool(std::string_view name, bool value) { anim->SetBool(name, value); }
    void DisableObject() { Object().SetActive(false); }
    void PlayScreamSFX();
    void PlayActiveSecondSFX();

    Event<> OnFinishAppearAnim;
    Event<> doSFXTurnOff;
    Event<> activeCablesAuto;

    Ref<SceneObject> centerEyePosition;
    /// From the heroine's offset, in units, to the animator's "X" and "Y".
    float normalizeMultiplyEyeAnimation = 0.0f;

private:
    void ChangeSkin(const std::string& skin);
    Routine ResetTakeDamage();

    Ref<SkeletonAnimation> skeleton;
    Ref<Animator> anim;
    std::string normalSkin;
    std::string attackSkin;
    std::string damageSkin;
    std::string currentSkin;
    Ref<SoundEmitter> scream_sfx;
    Ref<SoundEmitter> activeSecond_SFX;
};
