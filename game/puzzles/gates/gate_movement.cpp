/*
 * Carries out the moves that a GateObject asks for through its activation event. Each request
 * becomes one routine, which steps the gate towards the destination, asks the GateObject after
 * every step whether the way ahead is clear, and reports each change of state back to it.
 * `m_CanMove` holds the latest answer and decides whether the next pass of the routine steps or
 * waits.
 */
#include "game/puzzles/gates/gate_movement.h"

REGISTER_COMPONENT(GateMovement);

using enum GateObject::GATE_STATES;

namespace {

constexpr float kRetryTime = 0.5f;

}  // namespace

void GateMovement::Describe(Schema<GateMovement>& schema) {
    schema.Field("showDebugLogs", &GateMovement::showDebugLogs);
    schema.Status("m_CanMove", &GateMovement::m_CanMove);
    schema.Status("m_OpenedPosition", &GateMovement::m_OpenedPosition);
    schema.Operation("MoveObject", &GateMovement::MoveObject);
    schema.Operation("SetPositions", &GateMovement::SetPositions);
    schema.Operation("SetSpeed", &GateMovement::SetSpeed);
}

void GateMovement::OnLoaded() {
    m_GateObject = Get<GateObject>();
    Require(static_cast<bool>(m_GateObject), "it needs a GateObject on its object");
}

void GateMovement::SetPositions(Vec3 closed, Vec3 opened) {
    m_ClosedPosition = closed;
    m_OpenedPosition = opened;
}

void GateMovement::SetSpeed(float openSpeed, float closeSpeed) {
    openingSpeed = openSpeed;
    closingSpeed = closeSpeed;
}

void GateMovement::MoveObject(Vec3 destination) {
    if (m_ObjectToMove) SetupMovement(destination);
}

void GateMovement::SetupMovement(Vec3 destination) {
    // The comparison is exact, and any other destination counts as opening. The closed position
    // given to `SetPositions` must therefore be the very value that the gate later sends.
    const bool closing = destination == m_ClosedPosition;
    if (m_GateObject->GetCurrentState() == (closing ? CLOSED : OPENED)) return;
    Restart(_move,
            MoveObjectToDestination(destination, closing ? closingSpeed : openingSpeed, closing ? CLOSING : OPENING));
}

Routine GateMovement::MoveObjectToDestination(Vec2 destination, float speed, State gateState) {
    Trace(fmt::format("Movement distance: {}", Distance(Position(), destination)));
    m_CanMove = m_GateObject->CanMove(destination - Position());
    // Announced before the first step. The same call inside the loop is ignored while the state is
    // unchanged, and takes effect only after a stop, when it raises the start action again.
    if (m_CanMove) m_GateObject->ChangeGateState(gateState);

    // Counted down apart from the transform, whose world position need never equal the destination exactly.
    for (float remaining = Distance(Position(), destination); remaining > 0.0f;) {
        if (m_CanMove) {
            Trace(fmt::format("State: {}", EnumName(gateState)));
            m_GateObject->ChangeGateState(gateState);
            // With 3 units left, a speed of 2 and a frame of 0.02 s, 2.96 remain. The floor of 0
            // puts the last step exactly on the destination instead of past it. The speed must be
            // above 0, or the loop never ends.
            remaining = std::max(remaining - speed * Time::Delta(), 0.0f);
            Step(destination, remaining);
        } else {
            co_await WaitForClearWay(destination);
        }
        co_await NextFrame();
    }
    m_GateObject->ChangeGateState(GetNextState(gateState));
    Trace("Movement completed");
}

/// Moves it along its way until `remaining` is left.
void GateMovement::Step(Vec2 destination, float remaining) {
    const Vec2 before = Position();
    // The place is worked out back from the destination, so rounding errors do not add up from
    // step to step.
    m_ObjectToMove->SetPosition(destination + Normalized(before - destination) * remaining);
    m_CanMove = m_GateObject->CanMove(destination - Position());
    if (Position() == before)
        Trace(fmt::format("Object has not moved! Current position: ({}, {})", before.x, before.y));
}

Routine GateMovement::WaitForClearWay(Vec2 destination) {
    Trace("Movement was interrupted!");
    m_GateObject->ChangeGateState(STOPPED);
    while (!m_CanMove) {
        // The test comes before the pause, so even when the way is found clear the gate stands for
        // another half second. The distance left is not touched meanwhile, and the move resumes
        // where it stopped.
        m_CanMove = m_GateObject->CanMove(destination - Position());
        Trace(fmt::format("Can move: {}", m_CanMove));
        co_await Seconds(kRetryTime);
        co_await NextFrame();
    }
}

GateMovement::State GateMovement::GetNextState(State currentState) const {
    State next = OPENING;
    if (currentState == OPENING) next = OPENED;
    if (currentState == CLOSING) next = CLOSED;
    Trace(fmt::format("Next state: {}", EnumName(next)));
    return next;
}

void GateMovement::Trace(std::string_view text) const {
    if (showDebugLogs) Log::Info("{}", text);
}
