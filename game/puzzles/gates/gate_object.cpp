/*
 * Turns activation and power into requests for a place, and answers whether a loose body bars the
 * way there. The closed and open places are recorded on loading and handed to the GateMovement in
 * `Start`; from then on a request travels out through `OnGateActivation`, and the mover returns
 * its progress through `ChangeGateState`. That method is the one that tells listeners and raises
 * the scene's actions.
 */
#include "game/puzzles/gates/gate_object.h"

#include "game/core/framework/objects.h"
#include "game/puzzles/gates/gate_movement.h"

REGISTER_COMPONENT(GateObject);

using enum GateObject::GATE_STATES;

namespace {

/// How far behind the leading face a touch still counts as being on it.
constexpr float kFaceDepth = 0.2f;

}  // namespace

void GateObject::Describe(Schema<GateObject>& schema) {
    using Self = GateObject;
    schema.Extends<ActivatedObject>();
    schema.Field("_state", &Self::_state);
    schema.Field("finalPosition", &Self::finalPosition).Required();
    schema.Field("openSpeed", &Self::openSpeed);
    schema.Field("closeSpeed", &Self::closeSpeed);
    schema.Field("brakeAtTheEnd", &Self::brakeAtTheEnd);
    schema.Field("breakeGate", &Self::breakeGate);
    schema.Field("cc", &Self::cc).Required();
    schema.Field("distance", &Self::distance);
    schema.Field("actionOnStartOpenAnim", &Self::actionOnStartOpenAnim);
    schema.Field("actionOnFinishedOpenAnim", &Self::actionOnFinishedOpenAnim);
    schema.Field("actionOnStartCloseAnim", &Self::actionOnStartCloseAnim);
    schema.Field("actionOnFinishedCloseAnim", &Self::actionOnFinishedCloseAnim);
    schema.Status("canMove", &Self::CanMoveToTarget);
    schema.Operation("ChangeGateState", &Self::ChangeGateState);
    schema.Operation("SetInitialVariables", &Self::SetInitialVariables);
    schema.Operation("ResetObject", &Self::ResetObject);
}

void GateObject::OnLoaded() {
    if (finalPosition) Record();
}

void GateObject::Start() {
    GateMovement* mover = Get<GateMovement>();
    if (!mover) return;
    // The mover keeps its own copies and tells closing from opening by comparing with them, so
    // they must equal what `RequestPlace` sends.
    mover->SetPositions(_initialPosition, _finalPosition);
    mover->SetSpeed(openSpeed, closeSpeed);
}

void GateObject::SetInitialVariables() {
    Log::Info("SetInitialVariables()");
    Record();
}

void GateObject::Record() {
    _initialPosition = Object().Position3();
    _finalPosition = finalPosition->Object().Position3();
    _initialState = _state;
    _initialActivated = _activated;
}

void GateObject::ResetObject() {
    Object().SetPosition3(_initialPosition);
    finalPosition->SetPosition(_finalPosition);
    // Written directly, because `ChangeGateState` would raise the event and the actions.
    _state = _initialState;
    _activated = _initialActivated;
}

void GateObject::DoAction(bool active) {
    ActivatedObject::DoAction(active);
    // Goes by `_activated` as it stands after the base class has handled the call, not by
    // `active`, so the order of these two lines matters.
    RequestPlace(_activated);
}

void GateObject::CheckEnergyWithReceiver(bool onEnergy) {
    ActivatedObject::CheckEnergyWithReceiver(onEnergy);
    RequestPlace(_onEnergy);
}

void GateObject::ChangeGateState(GATE_STATES newState) {
    // Dropping repeats lets the mover report its state in every frame while each action is raised
    // once per change. A closed gate also refuses CLOSING, so it cannot start to close again.
    if (newState == _state || (newState == CLOSING && _state == CLOSED)) return;
    // Stored before anyone is told, so a listener that calls `GetCurrentState` already sees the
    // new state.
    _state = newState;
    OnGateStateChanged.Raise(newState);
    HandleGateState(newState);
}

void GateObject::HandleGateState(GATE_STATES state) {
    switch (state) {
        case OPENING: return actionOnStartOpenAnim.Raise(true);
        case OPENED: return actionOnFinishedOpenAnim.Raise(true);
        case CLOSING: return actionOnStartCloseAnim.Raise(true);
        case CLOSED:
        case STOPPED: return actionOnFinishedCloseAnim.Raise(true);
    }
}

bool GateObject::CanMoveToTarget() const {
    const bool open = activeType == ActiveTypeObject::ENERGY ? _onEnergy : _activated;
    // The open place is read from the marker as it is now, the closed one from the record.
    return CheckIfCanMove((open ? finalPosition->Position() : Vec2(_initialPosition)) - Position());
}

bool GateObject::CheckIfCanMove(Vec2 direction) const {
    RaycastHit buffer[8];
    const Physics::Hits hits = Physics::CastAll(*cc, direction, distance, ContactFilter::Solids(breakeGate), buffer);
    // No hits at all means that the way is clear.
    return std::none_of(hits.begin(), hits.end(), [&](const RaycastHit& hit) { return Blocks(hit, direction); });
}

bool GateObject::Blocks(const RaycastHit& hit, Vec2 direction) const {
    const RigidBody* body = hit.collider->Body();
    // Colliders without a body and kinematic bodies never stop the gate. Equal components give no
    // leading face; this covers the zero direction of a gate that has arrived.
    if (!body || body->IsKinematic() || std::abs(direction.x) == std::abs(direction.y)) return false;

    const int axis = std::abs(direction.x) > std::abs(direction.y) ? 0 : 1;
    const Rect door = cc->Bounds();
    // Only a touch at the leading face counts, not one along the sides. For a door reaching from y
    // = 0 to y = 3 and moving up, a hit at 2.9 blocks, being above 2.8, and one at 2.5 does not.
    // Moving down, the hit must lie below 0.2.
    return direction[axis] > 0.0f ? hit.point[axis] > door.max[axis] - kFaceDepth
                                  : hit.point[axis] < door.min[axis] + kFaceDepth;
}

RaycastHit GateObject::Raycast(Vec2 offset, Vec2 rayDirection, float length, LayerMask mask) const {
    return Physics::Raycast(Position() + offset, rayDirection, length, mask);
}
