#pragma once

#include "engine/scene/component.h"

class ParticleSystem;
class SoundEmitter;
class SpriteRenderer;
class TVCreature;

/// The crate that Darurur's first attack burns, to show what its light does.
class BoxInitalDarururCinematic : public Component {
public:
    static void Describe(Schema<BoxInitalDarururCinematic>& schema);

private:
    void Start() override { ShowBurn(0.0f); }
    void Update() override;

    void ShowBurn(float amount);
    void Burst();

    Ref<TVCreature> darurur;
    /// On an object of its own, which is switched off with whatever collider it has.
    Ref<SpriteRenderer> m_sprite;
    Ref<ParticleSystem> m_particleBurn;
    Ref<ParticleSystem> m_particleDebris;
    Ref<SoundEmitter> m_audio;

    bool _died = false;
    float __time = 0.0f;
};
