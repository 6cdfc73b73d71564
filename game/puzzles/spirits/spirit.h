#pragma once

#include "engine/scene/component.h"
#include "game/puzzles/spirits/spirit_type.h"

class Animator;
class Light;
class ParticleSystem;
class PlayAudioEmitter;
class SpiritParticleLife;
class SpriteRenderer;

enum class SpiritState { FREE, WITH_PLAYER, WITH_OBJECT };

/// Places in a spirit's sound list.
enum class SpiritSFX { GET, READY, UNRAEDY, BARRIER };

/// A small glowing being that floats free, follows the heroine in her train or sits in a container. Physics never
/// moves it: it steers towards `positionTarget`, and bobs around it once it is there.
class Spirit : public Component {
public:
    static void Describe(Schema<Spirit>& schema);

    /// Records how it starts out. Only the first call counts.
    void Initialize();
    void ResetObject();

    SpiritType GetSpiritType() const { return _spiritType; }
    SpiritState GetSpiritState() const { return _spiritState; }
    Color GetOriginalColor() const { return _originalColor; }
    SpiritParticleLife& GetSpiritParticleLife() const;

    void SetState(SpiritState state);
    void StartFree();
    /// With a full train it stays as it is.
    void AddSpiritToPlayer();

    /// The body and its light, which dims with the alpha.
    void SetColor(Color color);
    /// How far the inner sprite is from its inactive to its active colour.
    void SetSpiritColor(float alpha);
    void AppearSpirit();
    void StopParticles();
    void PlayAudio(SpiritSFX sound);

    void MoveTo(const SceneObject& place);
    // The speeds at 2 units from its target. They hold until the train next reorders its places.
    void SetMaxSpeed(float x, float y);
    void ChangeMaxVelocity(float speed) { SetMaxSpeed(speed, speed); }

    /// With none it stays where it is.
    Ref<SceneObject> positionTarget;
    Ref<SpriteRenderer> spriteRenderer;
    /// All that shows of it. The train scales this.
    Ref<SceneObject> spriteTransform;
    SpiritState originalSpiritState = SpiritState::FREE;
    /// It was consumed, and stays inactive.
    bool desactivated = false;

private:
    void Awake() override { Initialize(); }
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void SetInitialVariables();
    void PlayParticles();
    void ShowAwake(bool awake);
    void PlaceAt(Vec2 position);
    float TravelVelocityX(float distance) const;
    void Travel(Vec2 toTarget);
    void Hover(Vec2 target);
    void RestartHover(float direction);
    void SmoothMovementTo(float value);
    Routine ToFreeWithBarrier(bool rightwards, Ref<SceneObject> barrier);
    Routine AppearSpiritAnim();

    SpiritType _spiritType = SpiritType::ENERGY;
    SpiritState _spiritState = SpiritState::FREE;
    Ref<Light> light2D;
    Ref<PlayAudioEmitter> sfx;
    Ref<SpriteRenderer> spriteSpirit;
    Ref<ParticleSystem> particlesSpirit;
    Ref<Animator> animatorSpirit;
    Ref<SpiritParticleLife> spiritParticleLife;
    Color _activeColor = kWhite;
    Color _desactiveColor{1.0f, 1.0f, 1.0f, 0.0f};
    float _timeToAppearSpirit = 0.5f;
    /// The seconds that the hover step would need to change by one unit.
    float _timeFromZeroToMax = 3000.0f;
    /// The largest hover step, in units a frame.
    float _maxVelocity = 0.0004f;
    float _maxVelocityX = 15.0f;
    float _maxVelocityY = 15.0f;

    bool _initialized = false;
    Color _originalColor = kWhite;
    float _initialLightIntence = 0.0f;
    Ref<SceneObject> _initialTarget;
    /// The height over its target at which the hover next turns.
    float __hightToGo = 0.01f;
    /// x is the hover's smoothing velocity and y its step.
    Vec2 __velocity{0.0f};
    float _refFloat = 0.0f;
    RoutineHandle __toFreeWithBarrier;
    RoutineHandle _appearSpiritCoroutine;
};
