#pragma once

#include "engine/scene/component.h"
#include "engine/scene/curve.h"

class BlockSpirit;
class BoxCollider;
class ParticleSystem;
class Renderer;
class SoundEmitter;
class SpriteMask;
class SpriteRenderer;

/// Keeps a spirit block's art on its collider while it changes size, and flashes red when a growth fails.
class SizeObjectAnimation : public Component {
public:
    static void Describe(Schema<SizeObjectAnimation>& schema);

    /// Fits the emblem to a block of that size.
    void SetCenterSpriteSize(float width, float height);
    void InstantAnim(bool big);
    /// These two follow a growth and a shrink.
    void Active();
    void Desactive();
    void CantContinueGrowing();

    /// The growth is held back.
    bool Pause = false;

private:
    void LayOut();
    Vec2 CalcPosition(size_t index) const;
    Vec2 SetSizeCenterEdgeSprites();
    Routine ActiveOn();
    Routine ActiveOff();
    Routine CantContinueGowing();

    /// The emblem; four corners, clockwise from the top left; the back; and any more that are sized like the back.
    std::vector<Ref<SpriteRenderer>> sprites;
    Ref<BoxCollider> colllider;
    Ref<BlockSpirit> _blockSpiritObject;
    Ref<SpriteMask> shadowMask;
    Ref<ParticleSystem> backParticles;
    Ref<Renderer> backParticleRenderer;
    float cantContinueGrowingDuration = 1.0f;
    /// How red it is through the flash.
    Curve cantContinueGrowingCurveEffect;
    Ref<SoundEmitter> failSFX;
    Ref<ParticleSystem> failParticles;

    RoutineHandle _activeCoroutine;
    RoutineHandle __cantContinueCoroutine;
};
