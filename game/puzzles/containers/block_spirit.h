#pragma once

#include "engine/physics/physics_types.h"
#include "engine/scene/curve.h"
#include "game/core/framework/do_s_action.h"
#include "game/puzzles/containers/spirit_object.h"

class CircleCollider;
class EnergyReceiver;
class Light;
class Objects;
class ParticleSystem;
class ResizeCheck;
class RigidBody;
class SizeObjectAnimation;
class SoundEmitter;

/// A physical block that travels with a kinetic spirit inside, grows with a size spirit, and powers what is around it
/// with an energy spirit. Each duty below has a source file of its own. Times are in scaled seconds.
class BlockSpirit : public SpiritObject {
public:
    enum class KINETIC_STATES { TURNING_ON, ON, TURNING_OFF, OFF };
    using SIZE_STATES = KINETIC_STATES;

    static void Describe(Schema<BlockSpirit>& schema);

    // ---- Spirits and charge (block_spirit.cpp)

    void AddSpirit(Spirit& spirit, bool withAnimation) override;
    void AddSpiritFlowchart(Spirit& spirit) { AddSpirit(spirit, /*withAnimation=*/true); }
    void RemoveSpirit() override;
    void RemoveSpiritAfterTime(SpiritType kind) override;
    bool CanPutInSpirit() const override;
    bool CanRemoveSpirit() const override;
    void ResetObject() override;
    /// Whether it holds a kinetic spirit, and whether a size spirit.
    std::pair<bool, bool> ThereAreKineticSpirit() const { return {AreThereKinecteSpirit(), AreThereSizeSpirit()}; }

    Ref<RigidBody> GetRb2D() const { return rb2D; }
    void FreezeRb(bool frozen);
    /// From 0 to 100.
    void SetEnergy(float value);

    /// The delays before a push or a growth, and before a return or a shrink.
    float waitIn = 0.0f;
    float waitOut = 0.0f;

    // ---- Travel (block_spirit_travel.cpp)

    /// Puts it, without animation, where its contents would have taken it.
    void RePositioning();
    /// Moves the marker to where a push from the start point would end.
    void UpdateFinalPosition();
    void SetInitialPosition();
    void ForceOff() { _state = KINETIC_STATES::OFF; }

    Vec2 velocityOn{0.0f};
    /// The speed of the return along each axis.
    Vec2 velocityOff{0.0f};
    float duration = 0.0f;
    /// It falls, and is not driven back.
    bool useGravityCurve = false;
    /// Something is in its way: a push stands still.
    bool CollisionDetect = false;

    // ---- Growth (block_spirit_growth.cpp)

    /// Gives it, without animation, the size that its contents call for.
    void ReSize();

    Vec2 originalSize{0.0f};
    /// The factor by which each axis grows.
    Vec2 _sizeChangePercentage{2.0f};
    float durationSize = 1.0f;
    /// Grown, growing or not yet shrunk.
    bool isThisBig = false;
    Ref<SizeObjectAnimation> sizeObjectAnim;

private:
    /// What one kind of spirit has done to the block so far, and the events raised on the way to each phase.
    struct Cycle {
        KINETIC_STATES& state;
        const DoSAction& onTurningOn;
        const DoSAction& onOn;
        const DoSAction& onTurningOff;
        const DoSAction& onOff;

        /// Does nothing, and returns false, unless it is in the phase before `next`.
        bool Advance(KINETIC_STATES next) const;
    };

    // Spirits and charge.
    void OnEnable() override;
    void Start() override;
    Cycle KineticCycle();
    Cycle SizeCycle();
    bool IsSlowerThan(float speed) const;
    BodyConstraints FreeSetting() const;
    void SetUpBodyByContents();
    void CheckEnergyWithReceiver(bool powered);
    void PowerUpIfFed();
    void PowerDownIfStarved();
    Routine Power(bool up);

    Ref<Objects> parentObject;
    Ref<RigidBody> rb2D;
    /// It never turns.
    bool blockRotation = false;
    /// After a return it stays fixed in the air.
    bool blockRigibody = false;

    Ref<EnergyReceiver> energyReceiver;
    Ref<Light> light2D;
    Ref<CircleCollider> circleColliderRange;
    Ref<SpriteRenderer> spriteEnergyRange;
    // Radii while it is small.
    float batteryRange = 2.0f;
    float lightRange = 2.0f;
    DoSAction actionOnStartTurningOnEnergy, actionOnLightOnEnergy;
    DoSAction actionOnStartTurningOffEnergy, actionOnLightOffEnergy;

    float energy = 0.0f;
    bool _withEnergy = false;
    RoutineHandle _power;

    // Travel.
    Routine MoveKineticBoxAnim();
    Routine MoveKineticToinitialAnim();
    Routine Push();
    Routine Fall();
    Routine DriveBackTo(Vec2 target);
    void ArriveAt(Vec2 target);
    void Halt();
    void PinMarker();
    bool WouldCrushPlayer(Vec2 direction) const;
    bool IsLeftBehind() const;

    /// The share of the speed over a push's time, and over the way that is left of a return.
    Curve accelerationCurve;
    float _reduceTheDurationOnMoveIn = 0.0f;
    bool returnToInitialInteractPosition = false;
    /// A push ends when the heroine is farther away than `maxDistanceWithoutCharacter`.
    bool returnAfterInactivity = false;
    float maxDistanceWithoutCharacter = 10.0f;
    Ref<SpriteRenderer> finalPositionObject;
    Ref<SoundEmitter> sfx_Rising;
    DoSAction actionOnStartTurningOnKinetic, actionOnLightOnKinetic;
    DoSAction actionOnStartTurningOffKinetic, actionOnLightOffKinetic;
    DoSAction actionOnReturnedToInitialPosition, actionOnRemoveSpiritAfterTime;

    KINETIC_STATES _state = KINETIC_STATES::OFF;
    bool _blockIfKineticMoving = false;
    Vec2 initialPosition{0.0f};
    Vec2 __initialIteractPosition{0.0f};
    Vec2 __finalPosition{0.0f};
    Vec2 _lastVelocity{0.0f};
    RoutineHandle _push;
    RoutineHandle _return;

    // Growth.
    Routine ReSizeBoxAnim();
    Routine ReSizeToinitialBoxAnim();
    Routine Grow(Vec2 finalSize);
    Routine ReSizeSoon();
    void ReSizeSoonIfWanted();
    Vec2 GrownSize() const;
    void SetBodySize(Vec2 size);
    void SetBuoyancy(float scale);
    void SetReach(float growth);
    void SetBackParticles(bool big);

    Ref<ResizeCheck> m_ResizeCheck;
    /// How long a growth may be held back before it gives up.
    float m_maxResizeCheckTime = 1.5f;
    float _collisorEdgeRadius = 0.01f;
    bool dontResizeOnStart = false;
    bool initiateBig = false;
    Ref<ParticleSystem> backParticle;
    float minParticleRadius = 0.0f;
    float particleRadius = 0.0f;
    bool dontStopBackPrticle = false;
    DoSAction actionOnStartTurningOnSize, actionOnLightOnSize;
    DoSAction actionOnStartTurningOffSize, actionOnLightOffSize;

    SIZE_STATES _stateSize = SIZE_STATES::OFF;
    float m_CanResizeTimeCheck = 0.0f;
    RoutineHandle _growth;
    RoutineHandle _shrink;
    RoutineHandle _startUpResize;
};
