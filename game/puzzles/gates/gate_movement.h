#pragma once

#include "game/puzzles/gates/gate_object.h"

/// Slides the gate on its object to wherever the gate asks, and waits while something is in the way.
class GateMovement : public Component {
public:
    using State = GateObject::GATE_STATES;

    static void Describe(Schema<GateMovement>& schema);

    /// Takes over from a move under way. Before Start it does nothing.
    void MoveObject(Vec3 destination);
    void SetPositions(Vec3 closed, Vec3 opened);
    void SetSpeed(float openSpeed, float closeSpeed);
    /// The state in which a move ends.
    State GetNextState(State currentState) const;

private:
    void OnLoaded() override;
    void OnEnable() override { m_GateObject->OnGateActivation.AddWhileEnabled(this, &GateMovement::MoveObject); }
    void Start() override { m_ObjectToMove = &Object(); }

    void SetupMovement(Vec3 destination);
    Routine MoveObjectToDestination(Vec2 destination, float speed, State gateState);
    Routine WaitForClearWay(Vec2 destination);
    void Step(Vec2 destination, float remaining);
    void Trace(std::string_view text) const;

    bool showDebugLogs = false;

    Ref<GateObject> m_GateObject;
    Ref<SceneObject> m_ObjectToMove;
    Vec3 m_ClosedPosition{0.0f};
    Vec3 m_OpenedPosition{0.0f};
    float openingSpeed = 0.0f;
    float closingSpeed = 0.0f;
    bool m_CanMove = false;
    RoutineHandle _move;
};
