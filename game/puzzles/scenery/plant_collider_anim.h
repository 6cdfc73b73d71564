#pragma once

#include "engine/scene/component.h"

class Animator;
class ParticleSystem;
class SpriteRenderer;

/// A plant that sways as she brushes past, and sheds seeds if she runs.
class PlantColliderAnim : public Component {
public:
    static void Describe(Schema<PlantColliderAnim>& schema);

private:
    void OnTriggerEnter(Collider& other) override;
    void RemoveFlowers(bool toRight);
    Routine ResetTriggers();
    std::vector<Animator*> ShownAnimators() const;

    Ref<Animator> _animator;
    Ref<SpriteRenderer> _spriteRenderer;
    /// The bare plant, if it has such a look.
    Ref<Animator> _animatorwithoutFlower;
    Ref<SpriteRenderer> _withoutFlowerSpriteRenderer;
    Ref<ParticleSystem> _flowerParticle;
    /// It sheds once, and is then bare.
    bool _isDandelion = true;

    bool _removedFlower = false;
};
