#pragma once

#include "engine/scene/component.h"

class ParticleSystem;
class SpriteRenderer;

/// A spirit's halo and its two sprays of particles, which are shorter lived while it travels.
class SpiritParticleLife : public Component {
public:
    static void Describe(Schema<SpiritParticleLife>& schema);

    void PlayParticles(bool withHalo);
    void StopParticles(bool withHalo);
    /// Sizes the halo too: at 0.5 it is as large as it started.
    void ChangeHaloAlpha(float alpha);
    SpriteRenderer& GetHalo() const;

    void Moving();
    void Stopped();
    bool isMoving() const { return _isMoving; }

private:
    void OnLoaded() override;

    Ref<SpriteRenderer> halo;
    Ref<ParticleSystem> bigParticle;
    Ref<ParticleSystem> smallParticle;
    // Lifetimes, in seconds.
    float bigParticleMovingValue = 0.15f;
    float bigParticleValue = 0.25f;
    float smallParticleMovingValue = 0.1f;
    float smallParticleValue = 0.15f;

    bool _isMoving = false;
    Vec3 _initialHaloSize{1.0f};
};
