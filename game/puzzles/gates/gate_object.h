#pragma once

#include "engine/physics/physics.h"
#include "game/puzzles/activation/activated_object.h"

/// A door that is open while it is on, or powered. This decides where it should be and whether the way is clear; the
/// GateMovement beside it takes it there. It is closed where the scene puts it.
class GateObject : public ActivatedObject {
public:
    enum class GATE_STATES { OPENING, OPENED, CLOSING, CLOSED, STOPPED };

    static void Describe(Schema<GateObject>& schema);

    void DoAction(bool active) override;
    void CheckEnergyWithReceiver(bool onEnergy) override;

    /// False while a loose body touches the face that leads in that direction.
    bool CanMove(Vec2 direction) const { return CheckIfCanMove(direction); }
    GATE_STATES GetCurrentState() const { return _state; }
    void ChangeGateState(GATE_STATES newState);

    /// Takes its present place as the closed one, and its marker's as the open one.
    void SetInitialVariables();
    /// Back to what was recorded, and nothing is told.
    void ResetObject();
    /// From its position plus `offset`.
    RaycastHit Raycast(Vec2 offset, Vec2 rayDirection, float length, LayerMask mask) const;

    /// Carries the place that the gate should go to.
    Event<Vec3> OnGateActivation;
    Event<GATE_STATES> OnGateStateChanged;

private:
    void OnLoaded() override;
    void Start() override;

    void Record();
    void RequestPlace(bool open) { OnGateActivation.Raise(open ? _finalPosition : _initialPosition); }
    void HandleGateState(GATE_STATES state);
    bool CanMoveToTarget() const;
    bool CheckIfCanMove(Vec2 direction) const;
    bool Blocks(const RaycastHit& hit, Vec2 direction) const;

    /// The marker of the open place. It must not move with the gate.
    Ref<Objects> finalPosition;
    float openSpeed = 2.0f;
    float closeSpeed = 2.0f;
    /// The layers of the bodies that stop it.
    LayerMask breakeGate;
    Ref<Collider> cc;
    /// How far ahead it looks.
    float distance = 0.1f;
    DoSAction actionOnStartOpenAnim;
    DoSAction actionOnFinishedOpenAnim;
    DoSAction actionOnStartCloseAnim;
    /// Also when it is stopped on its way.
    DoSAction actionOnFinishedCloseAnim;
    /// Content may set this, but nothing depends on it.
    bool brakeAtTheEnd = false;

    GATE_STATES _state = GATE_STATES::CLOSED;
    Vec3 _initialPosition{0.0f};
    Vec3 _finalPosition{0.0f};
    GATE_STATES _initialState = GATE_STATES::OPENING;
    bool _initialActivated = false;
};
