/*
 * Animates the heroine's death and rebirth through two shared material values, `_DeadBloom` and
 * `_Alpha`. Death raises the bloom to its peak, then cuts the alpha and plays the death particles.
 * Born applies the dissolved look at once and then runs as a chain, in which each stage starts the
 * next: two delayed calls, an alpha fade, a short hold and a bloom fade. The chain ends by calling
 * SaveManager's AfterBorn.
 */
#include "game/heroine/vessa_death_behavior.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/core/framework/level_editor.h"
#include "game/core/save/save_manager.h"
#include "game/heroine/player_audio_controller.h"
#include "game/heroine/player_controller.h"
#include "game/heroine/vessa_animation_controller.h"

REGISTER_COMPONENT(VessaDeathBehavior);

void VessaDeathBehavior::Describe(Schema<VessaDeathBehavior>& schema) {
    schema.Field("deathParticle", &VessaDeathBehavior::deathParticle).Required();
    schema.Field("bornParticle", &VessaDeathBehavior::bornParticle).Required();
    schema.Field("meshRenderer", &VessaDeathBehavior::meshRenderer);
    schema.Field("maxValue", &VessaDeathBehavior::maxValue);
    schema.Field("duration", &VessaDeathBehavior::duration);
    schema.Field("gatherDuration", &VessaDeathBehavior::gatherDuration);
    schema.Field("appearDuration", &VessaDeathBehavior::appearDuration);
    schema.Field("_waitToBorn", &VessaDeathBehavior::_waitToBorn);
    schema.Field("bornDuration", &VessaDeathBehavior::bornDuration);
    // Born and BornAfterWait pass this name and the next one to CallAfter as strings, so a rename
    // has to change both places.
    schema.Operation("BornAfterWait", &VessaDeathBehavior::BornAfterWait);
    schema.Operation("BornAfterParticles", &VessaDeathBehavior::BornAfterParticles);
    schema.Operation("SetAlpha", &VessaDeathBehavior::SetAlpha);
    schema.Operation("MaxBloom", &VessaDeathBehavior::MaxBloom);
    schema.Operation("ZeroBloom", &VessaDeathBehavior::ZeroBloom);
}

void VessaDeathBehavior::Death() {
    OnDespawn.Raise();
    LevelEditor::instance->player->Sounds().PlaySFXDeath();
    // An inactive object still raises the event and plays the sound above; it only skips the
    // dissolve.
    if (Object().IsActive()) Restart(_deathCoroutine, Dissolve());
}

Routine VessaDeathBehavior::Dissolve() {
    co_await Bloom().FadeTo(maxValue, duration);
    // The fade is started but not awaited, so the particles burst while the body vanishes within
    // 0.01 s.
    Restart(_aplhaCoroutine, AlphaActiveAnim(false, 0.01f, nullptr));
    deathParticle->Play();
}

// With the default timings AfterBorn follows about 2.8 s after `wait`: 0.6 gathering, 1.5 fading
// in, 0.2 holding and 0.5 losing the glow.
void VessaDeathBehavior::Born(float wait) {
    SetAlpha(0.0f);
    MaxBloom();
    LevelEditor::instance->player->animator->SetTimeScale(0.0f);
    CallAfter(wait, "BornAfterWait");
}

void VessaDeathBehavior::BornAfterWait() {
    OnSpawn.Raise();
    LevelEditor::instance->player->Sounds().PlaySFXRespawn();
    bornParticle->Play();
    CallAfter(gatherDuration, "BornAfterParticles");
}

void VessaDeathBehavior::BornAfterParticles() {
    Restart(_aplhaCoroutine, AlphaActiveAnim(true, appearDuration, &VessaDeathBehavior::BornAfterAlpha));
}

void VessaDeathBehavior::BornAfterAlpha() { Restart(_bornCoroutine, CoolDown()); }

Routine VessaDeathBehavior::CoolDown() {
    co_await Seconds(_waitToBorn);
    co_await Bloom().FadeTo(0.0f, bornDuration);
    SaveManager::Instance()->AfterBorn();
}

Routine VessaDeathBehavior::AlphaActiveAnim(bool active, float fadeTime, void (VessaDeathBehavior::*then)()) {
    co_await Alpha().FadeTo(active ? 1.0f : 0.0f, fadeTime);
    if (then) (this->*then)();
}
