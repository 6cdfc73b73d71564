/*
 * Runs the attack cycle on one clock, __time. UpdateAttackTiming winds the light and shader value
 * up at the end of the wait, Attack switches the state and restarts the clock, UpdateAttack burns
 * until attackTime has passed, and EndAttack returns to MOVING. UpdateDecay then eases the light
 * back to rest and, except for the final one, the shader value too. On both timed switches the
 * surplus time is carried over, so the cycle doesn't drift with the frame rate.
 */
#include "engine/audio/audio.h"
#include "engine/audio/sound_emitter.h"
#include "engine/render/light.h"
#include "engine/render/shader_values.h"
#include "game/core/achievements/death_check_data.h"
#include "game/creatures/boss/darurur_animation_controller.h"
#include "game/creatures/boss/tv_creature.h"
#include "game/heroine/darurur_attack_vessa_feedback.h"
#include "game/heroine/player_controller.h"
#include "game/heroine/vessa_animation_controller.h"

namespace {

constexpr float kWoundUp = 0.35f;
constexpr float kCoolingRate = 2.0f;  // a second

void ShowAttack(float amount) { ShaderValues::Globals().SetFloat(TVCreature::kAttacking, amount); }

DarururAttackVessaFeedback& BurnOf(const PlayerController& heroine) { return *heroine.animator->darururDeath; }

}  // namespace

void TVCreature::DescribeAttack(Schema<TVCreature>& schema) {
    schema.Field("attackFrequency", &TVCreature::attackFrequency);
    schema.Field("attackPreparationTime", &TVCreature::attackPreparationTime);
    schema.Field("attackTime", &TVCreature::attackTime);
    schema.Field("timeToKill", &TVCreature::timeToKill);
    schema.Field("minlight", &TVCreature::minlight);
    schema.Field("maxlight", &TVCreature::maxlight);
    schema.Field("attakLight", &TVCreature::attakLight);
    schema.Field("m_DeathCheck", &TVCreature::m_DeathCheck);
    schema.Field("attackBuildup_SFX", &TVCreature::attackBuildup_SFX).Required();
    schema.Field("attack_SFX", &TVCreature::attack_SFX).Required();
    schema.Field("attackFinish_sfx", &TVCreature::attackFinish_sfx).Required();
    schema.Field("changeExposedMusicParameter", &TVCreature::changeExposedMusicParameter);
    schema.Field("parameterName", &TVCreature::parameterName);
    schema.Field("OnAttack", &TVCreature::OnAttack);
    schema.Status("__time", &TVCreature::__time);
    schema.Status("__killTime", &TVCreature::__killTime);
    schema.Status("__protecCount", &TVCreature::__protecCount);

    schema.Operation("AttackPreparation", &TVCreature::AttackPreparation);
    schema.Operation("Attack", &TVCreature::Attack);
}

void TVCreature::AttackPreparation() {
    animator->SetAttack(true);
    // Called on each frame of the build-up, so the playing sound serves as the latch: while it
    // lasts, OnAttack isn't raised again.
    if (attackBuildup_SFX->IsPlaying()) return;
    attackBuildup_SFX->Play();
    OnAttack.Raise();
}

// Restarts the clock only. The burn totals are cleared by UpdateAttackTiming when the timer starts
// the attack.
void TVCreature::Attack() {
    attack_SFX->PlayIfSilent();
    state = TVCreatueState::ATTACK;
    __time = 0.0f;
}

void TVCreature::UpdateAttackTiming() {
    if (changeExposedMusicParameter) {
        __protecCount = Heroine().CheckIfIsProtected();
        Audio::SetGlobalParameter(parameterName, __protecCount > 0 ? 0.0f : 1.0f);
    }
    // No new attack starts on a dead heroine, though the sound parameter above is still kept up to
    // date.
    if (Heroine().IsDead()) return;

    // With attackFrequency 10 and attackPreparationTime 2 the build-up runs from 8 to 10; at 9 the
    // progress is 0.5 and the shader value 0.175.
    const float buildUpStart = attackFrequency - attackPreparationTime;
    if (__time >= attackFrequency) {
        // Attack sets the clock to zero, so the surplus is saved first: 10.02 against a frequency
        // of 10 starts the attack at 0.02.
        const float overshoot = __time - attackFrequency;
        Attack();
        __time = overshoot;
        __killTime = 0.0f;
        __killCubeTime = 0.0f;
        lightPont->outerRadius = attakLight;
    } else if (__time >= buildUpStart) {
        AttackPreparation();
        const float progress = Progress(__time - buildUpStart, attackPreparationTime);
        lightPont->outerRadius = Lerp(maxlight, minlight, progress);
        ShowAttack(kWoundUp * progress);
    }
}

void TVCreature::UpdateAttack() {
    if (!finalDarurur) Burn();
    if (__time >= attackTime) EndAttack();
    __time += Time::Delta();
}

void TVCreature::Burn() {
    PlayerController& heroine = Heroine();
    __protecCount = heroine.CheckIfIsProtected();
    __killCubeTime += Time::Delta();

    const bool exposed = __protecCount == 0;
    if (exposed) __killTime += Time::Delta();
    // Exposure isn't lost on reaching shelter: with timeToKill at 1, two spells of 0.5 seconds in
    // the open are enough.
    const bool burntThrough = __killTime >= timeToKill;
    BurnOf(heroine).PlayParticleBurn(exposed && !burntThrough);
    if (burntThrough) {
        if (m_DeathCheck) m_DeathCheck->SetDied(true);
        heroine.DeadByDarurur();
    }
    // Not clamped: the tint of an immortal heroine goes on growing.
    if (!heroine.IsDead()) BurnOf(heroine).ChangeRedVariable(timeToKill > 0.0f ? __killTime / timeToKill : 1.0f);
    ShowAttack(1.0f);
}

void TVCreature::EndAttack() {
    // Subtracting instead of zeroing counts the surplus towards the next wait.
    __time -= attackTime;
    __tempRedLine = 1.0f;
    state = TVCreatueState::MOVING;
    animator->SetAttack(false);
    attackFinish_sfx->PlayIfSilent();
    BurnOf(Heroine()).PlayParticleBurn(false);
    if (!Heroine().IsDead()) BurnOf(Heroine()).TurnOffRedColor();
}

void TVCreature::UpdateDecay() {
    float& radius = lightPont->outerRadius;
    // Acts only above maxlight, so it leaves the narrower radius of the build-up alone.
    if (radius > maxlight) radius = std::max(maxlight, radius - Time::Delta() * 2.0f * attackFrequency);

    // Once cooled, which takes half a second from 1, this stops writing and leaves the shader
    // value to the next build-up.
    if (__tempRedLine <= 0.0f || finalDarurur) return;
    __tempRedLine = std::max(0.0f, __tempRedLine - kCoolingRate * Time::Delta());
    ShowAttack(__tempRedLine);
}
