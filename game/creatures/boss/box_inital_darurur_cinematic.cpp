/*
 * Burns and bursts a box in step with the kill time read from darurur. That value goes to the
 * sprite's material in each update, starts the burn particles once above 0, and sets off the burst
 * once above 1. From then on _died blocks the first phase, and a timer runs until the object is
 * switched off.
 */
#include "game/creatures/boss/box_inital_darurur_cinematic.h"

#include "engine/audio/sound_emitter.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/creatures/boss/tv_creature.h"

namespace {

// Seconds
constexpr float kBurnTime = 1.0f;
constexpr float kDebrisTime = 15.0f;

}  // namespace

REGISTER_COMPONENT(BoxInitalDarururCinematic);

void BoxInitalDarururCinematic::Describe(Schema<BoxInitalDarururCinematic>& schema) {
    schema.Field("darurur", &BoxInitalDarururCinematic::darurur).Required();
    schema.Field("m_sprite", &BoxInitalDarururCinematic::m_sprite).Required();
    schema.Field("m_particleBurn", &BoxInitalDarururCinematic::m_particleBurn).Required();
    schema.Field("m_particleDebris", &BoxInitalDarururCinematic::m_particleDebris).Required();
    schema.Field("m_audio", &BoxInitalDarururCinematic::m_audio).Required();
    schema.Status("_died", &BoxInitalDarururCinematic::_died);
}

void BoxInitalDarururCinematic::Update() {
    const float burnt = darurur->GetKillCubeTime();
    ShowBurn(burnt);
    // The IsPlaying check keeps the effect from being started anew in each frame of the burn.
    if (!_died && burnt > 0.0f && burnt < kBurnTime && !m_particleBurn->IsPlaying()) m_particleBurn->Play();
    if (!_died && burnt > kBurnTime) Burst();
    // Burst sets _died, so the count begins in the same frame.
    if (!_died) return;

    __time += Time::Delta();
    // Leaves more than 15 seconds for the debris and the sound to play out.
    if (__time > kDebrisTime) Object().SetActive(false);
}

void BoxInitalDarururCinematic::ShowBurn(float amount) {
    m_sprite->SharedMaterial().values.SetFloat("_DarururDead", amount);
}

void BoxInitalDarururCinematic::Burst() {
    _died = true;
    m_particleBurn->Stop();
    m_particleDebris->Play();
    // The sprite needs an object apart from this one, which must stay active for Update to go on
    // counting.
    m_sprite->Object().SetActive(false);
    m_audio->Play();
}
