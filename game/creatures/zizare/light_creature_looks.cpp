/*
 * Drives what is seen and heard of Zizare: the light, the glow of the body, the animation with its
 * sounds, and the music. SetEnergy sets light and glow from one number, while AnimLight runs a
 * routine that writes the same light over several frames, so the later write wins. Animation
 * changes pass through SetAnimation, which ignores a request for what already shows, so a state
 * may ask again each frame.
 */
#include "engine/animation/skeleton_animation.h"
#include "engine/audio/sound_emitter.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "game/core/audio/audio_controller.h"
#include "game/creatures/zizare/light_collider_zizare.h"
#include "game/creatures/zizare/light_creature.h"
#include "game/puzzles/activation/set_trigger_animation.h"

namespace {

constexpr float kFullIntensity = 3.0f;
constexpr float kDimIntensity = 0.7f;
constexpr std::string_view kGlow = "_SlideTurnOn";

}  // namespace

// The energy is kept as given and only the share is clamped: 50 gives intensity 1.5 and glow 0.5,
// and 150 still gives 3 and 1.
void LightCreature::SetEnergy(float energy) {
    _energy = energy;
    const float share = Clamp01(energy / 100.0f);
    lightPonti->intensity = kFullIntensity * share;
    SetGlow(share);
    // Zero turns the collider off, and a negative energy leaves it as it was.
    if (energy >= 0.0f) m_LightColliderZizare->SetEnabled(energy > 0.0f);
}

void LightCreature::SetGlow(float glow) { skeletonRenderer->SharedMaterial().values.SetFloat(kGlow, glow); }

void LightCreature::AnimLight(float time, float intensity, int mode) {
    Restart(_animLightCoroutine, AnimateLight(time, intensity, mode));
}

Routine LightCreature::AnimateLight(float time, float intensity, int mode) {
    // Read once before the first step, so each step works from a fixed base instead of adding to
    // its own result. With a start of 1, a curve value of 0.5 and an intensity of 2, a pulse shows
    // 2.
    const float start = lightPonti->intensity;
    const float startGlow = skeletonRenderer->GetFloat(kGlow);
    co_await Over(time, [&](float t) {
        switch (mode) {
            case kPulse: lightPonti->intensity = start + _animLightCurve.Evaluate(t) * intensity; break;
            case kDim: lightPonti->intensity = Lerp(start, kDimIntensity, t); break;
            case kBlaze: lightPonti->intensity = start + _finalAnimLightCurve.Evaluate(t) * intensity; break;
            // Only the light and the glow fade. The stored energy stays, and the next SetEnergy
            // brings both back to match it.
            case kFadeOut:
                lightPonti->intensity = Lerp(start, 0.0f, t);
                SetGlow(Lerp(startGlow, 0.0f, t));
                break;
            default: break;
        }
    });
    // Returns to the exact start, whatever value the curve ends on.
    if (mode == kPulse) lightPonti->intensity = start;
}

void LightCreature::ShowLightSprite(bool shown) {
    if (shown) {
        animationLightSprite->PlayAnimOn();
    } else {
        animationLightSprite->PlayAnimOff();
    }
}

// The level is read first, so repeated calls request nothing more once it has reached 1 or 0.
void LightCreature::SetMusicAwake(bool awake) {
    const float level = musicToChange->GetParamenter(AudioController::kZizare);
    if (awake && level < 1.0f) musicToChange->ChangeMusicSpecificParameters("31");
    if (!awake && level > 0.0f) musicToChange->ChangeMusicSpecificParameters("30");
}

void LightCreature::UpdateSeeFriends() {
    if (Shows(seeFriends)) {
        if (HasFinishedAnimation()) Play(IdleNoEnergy);
    } else if (!Shows(IdleNoEnergy)) {
        // IdleNoEnergy must not lead here, or the two animations would alternate for as long as
        // the state lasts.
        Play(seeFriends);
    }
}

bool LightCreature::Shows(std::string_view animation) const { return skeletonAnimation->Track().Name() == animation; }

bool LightCreature::HasFinishedAnimation() const { return skeletonAnimation->Track().IsComplete(); }

// The scale is reset even when the animation already shows, which undoes an earlier SetTimeScale.
void LightCreature::Play(std::string_view animation) {
    SetAnimation(animation);
    SetTimeScale(1.0f);
}

void LightCreature::SetAnimation(std::string_view animation) {
    if (Shows(animation)) return;
    // The old sounds stop before the new one starts. In the other order the new sound would be cut
    // off at once.
    StopAllAudios();
    PlayAudio(animation);
    // The rest play once, which lets HasFinishedAnimation report their end.
    const bool loops = animation == idle || animation == moving || animation == IdleNoEnergy;
    skeletonAnimation->SetAnimation(0, animation, loops);
}

void LightCreature::SetTimeScale(float scale) { skeletonAnimation->timeScale = scale; }

void LightCreature::SetAnimationTime(float time) { skeletonAnimation->Track().trackTime = time; }

void LightCreature::PlayAudio(std::string_view animation) {
    if (animation == seeFriends) seeOthersSFX->Play();
    if (animation == IdleNoEnergy) turnOFFSFX->Play();
    if (animation == wakeUp) wakeUpSFX->Play();
    if (animation == moving) walkSFX->Play();
    if (animation == finalAnim) finalSFX->Play();
}

void LightCreature::StopAllAudios() {
    for (const Ref<SoundEmitter>& sound : {finalSFX, seeOthersSFX, turnOFFSFX, wakeUpSFX, walkSFX, baseOutSFX}) {
        sound->Stop();
    }
}
