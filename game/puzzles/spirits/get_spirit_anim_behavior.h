#pragma once

#include "engine/scene/component.h"

class ParticleSystem;
class Renderer;
class SpriteRenderer;

/// The fades of a scene in which a spirit is given: an outline around some figures, a flare of it, and a glow.
class GetSpiritAnimBehavior : public Component {
public:
    static void Describe(Schema<GetSpiritAnimBehavior>& schema);

    // Each fades from the colour that shows now.
    void ActiveOutline(bool active);
    /// Without the bloom the outline is still the active one.
    void ActiveOutlineBloom(bool active);
    void ActiveGlow(bool active);

    void PlayParticle(ParticleSystem& particles);
    void StopParticle(ParticleSystem& particles);

private:
    Routine FadeOutline(Color target, float duration);
    Routine ActiveGloweAnim(Color target);

    std::vector<Ref<Renderer>> meshRenderer;
    float outlineDuration = 0.8f;
    float outlineBloomDuration = 0.5f;
    Color outlineColorActive = kClear;
    Color outlineColorDesactive = kClear;
    Color outlineColorActiveBloom = kClear;
    Ref<SpriteRenderer> glow;
    float glowDuration = 0.8f;
    Color glowColorActive = kClear;
    Color glowColorDesactive = kClear;

    RoutineHandle _activeOutlineCoroutine;
    RoutineHandle _activeOutlineBloomCoroutine;
    RoutineHandle _activeGlowCoroutine;
};
