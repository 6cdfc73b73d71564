#pragma once

#include "engine/scene/component.h"
#include "game/heroine/shared_material_value.h"

class ParticleSystem;

/// How she dissolves into light, and how she gathers again at a checkpoint.
class VessaDeathBehavior : public Component {
public:
    static void Describe(Schema<VessaDeathBehavior>& schema);

    void Death();
    /// Hides her, and begins the rebirth after `wait` seconds. Its end hands her back to the player.
    void Born(float wait);

    void SetAlpha(float alpha) { Alpha().Set(alpha); }
    void MaxBloom() { Bloom().Set(maxValue); }
    void ZeroBloom() { Bloom().Set(0.0f); }

    Event<> OnDespawn;
    Event<> OnSpawn;

private:
    SharedMaterialValue Alpha() const { return {meshRenderer, "_Alpha"}; }
    SharedMaterialValue Bloom() const { return {meshRenderer, "_DeadBloom"}; }

    Routine Dissolve();
    void BornAfterWait();
    void BornAfterParticles();
    void BornAfterAlpha();
    Routine AlphaActiveAnim(bool active, float fadeTime, void (VessaDeathBehavior::*then)());
    Routine CoolDown();

    Ref<ParticleSystem> deathParticle;
    Ref<ParticleSystem> bornParticle;
    std::vector<Ref<MeshRenderer>> meshRenderer;
    /// The glow of a fully dissolved heroine.
    float maxValue = 1.5f;
    float duration = 0.5f;

    // The stages of the rebirth, in seconds: sparks gather, she fades in, she glows, the glow fades.
    float gatherDuration = 0.6f;
    float appearDuration = 1.5f;
    float _waitToBorn = 0.2f;
    float bornDuration = 0.5f;

    RoutineHandle _deathCoroutine;
    RoutineHandle _bornCoroutine;
    RoutineHandle _aplhaCoroutine;
};
