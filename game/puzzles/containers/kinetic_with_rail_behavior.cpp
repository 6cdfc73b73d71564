/*
 * Drives a platform between way-points, forward while a kinetic spirit is held and back otherwise.
 * AddSpirit and RemoveSpiritAfterTime only mark the turn in `_state`; the next fixed steps finish
 * it, raise the matching action and set the velocity. Both runs share `_currentPosition`, the
 * index they head for, and `__waitTime`, which delays the start after a change. The recorded
 * `positions` are the fixed reference, so they have to be taken before the platform moves.
 */
#include "game/puzzles/containers/kinetic_with_rail_behavior.h"

#include "engine/render/line_renderer.h"
#include "game/core/framework/level_editor.h"
#include "game/heroine/player_controller.h"
#include "game/puzzles/spirits/spirit.h"

REGISTER_COMPONENT(KineticWithRailBehavior);

using enum KineticWithRailBehavior::KINETIC_STATES;

namespace {

// One step must not leap the whole window, which is 0.2 wide: at speed 5 with steps of 0.02 s the
// platform moves 0.1, which still lands inside.
constexpr float kArrivalDistance = 0.1f;
constexpr float kResetSpeedFactor = 5.0f;

}  // namespace

void KineticWithRailBehavior::Describe(Schema<KineticWithRailBehavior>& schema) {
    using Self = KineticWithRailBehavior;
    schema.Extends<SpiritObject>();
    schema.Field("parentTransform", &Self::parentTransform).Required();
    schema.Field("parentRigibody", &Self::parentRigibody).Required();
    schema.Field("points", &Self::points);
    schema.Field("linePoints", &Self::linePoints);
    schema.Field("waitTime", &Self::waitTime);
    schema.Field("maxSpeed", &Self::maxSpeed);
    schema.Field("_distanceToReturn", &Self::_distanceToReturn);
    schema.Field("actionStartOnLightOnKinetic", &Self::actionStartOnLightOnKinetic);
    schema.Field("actionOnLightOnKinetic", &Self::actionOnLightOnKinetic);
    schema.Field("actionStartOnLightOffKinetic", &Self::actionStartOnLightOffKinetic);
    schema.Field("actionOnLightOffKinetic", &Self::actionOnLightOffKinetic);
    schema.Status("_state", &Self::_state);
    schema.Status("_currentPosition", &Self::_currentPosition);
    schema.Operation("SetPosition", &Self::SetPosition);
    schema.Operation("SetPoints", &Self::SetPoints);
}

void KineticWithRailBehavior::OnLoaded() {
    if (points.empty() && linePoints) {
        for (Objects* point : linePoints->Object().GetAllInChildren<Objects>()) points.push_back(point);
    }
    Require(!points.empty(), "needs a way-point to rest at");
}

void KineticWithRailBehavior::Start() {
    SetPosition();
    for (size_t i = 0; i < points.size(); ++i) points[i]->idName = fmt::format("Point {}", i);
}

void KineticWithRailBehavior::SetPosition() {
    positions.clear();
    for (const Ref<Objects>& point : points) positions.push_back(point->Object().Position3());
}

void KineticWithRailBehavior::SetPoints() {
    // Before Start has recorded anything `positions` is empty, and this does nothing.
    for (size_t i = 0; i < positions.size(); ++i) {
        if (points[i]->Object().Position3() != positions[i]) points[i]->SetPosition(positions[i]);
    }
}

std::vector<bool> KineticWithRailBehavior::GetFinalWayPoints() const {
    std::vector<bool> finals;
    for (const Ref<Objects>& point : points) finals.push_back(point->finalLightCreatureWay);
    return finals;
}

void KineticWithRailBehavior::ResetObject() {
    // The spirits go first, since the base forgets what it held.
    RemoveAllSpirits();
    SpiritObject::ResetObject();
    // `_currentPosition` is kept, so the platform goes home through the way-points it has passed
    // instead of cutting straight across.
    _state = OFF;
    __time = __waitTime = 0.0f;
    __reseted = true;
    parentRigibody->SetVelocity(Vec2(0.0f));
    SetPoints();
}

void KineticWithRailBehavior::AddSpirit(Spirit& spirit, bool withAnimation) {
    // The base checks this too but does not report a refusal. Without the check here, a refused
    // spirit would still restart the wait and could switch the platform on.
    if (!HasPlaceFor(spirit)) return;
    SpiritObject::AddSpirit(spirit, withAnimation);
    __waitTime = 0.0f;
    if (spirit.GetSpiritType() != SpiritType::KINETIC || _state != OFF) return;
    actionStartOnLightOnKinetic.Raise(true);
    _state = TURNING_ON;
}

void KineticWithRailBehavior::RemoveSpiritAfterTime(SpiritType kind) {
    SpiritObject::RemoveSpiritAfterTime(kind);
    if (kind != SpiritType::KINETIC || _state != ON) return;
    actionStartOnLightOffKinetic.Raise(true);
    _state = TURNING_OFF;
}

void KineticWithRailBehavior::FixedUpdate() {
    if (!LevelEditor::IsPlaying()) return;
    if (AreThereKinecteSpirit()) {
        RunForward();
    } else {
        RunBack();
    }
}

void KineticWithRailBehavior::RunForward() {
    if (StillWaits()) return;
    if (_state == TURNING_ON) {
        actionOnLightOnKinetic.Raise(true);
        _state = ON;
    }
    DriveToWayPoint(1.0f);

    // Her distance matters only before the last way-point; once the platform heads for that one,
    // it no longer gives up. With a single way-point the end branch applies from the start.
    if (_currentPosition + 1 < std::ssize(points)) {
        if (Distance(Position(), LevelEditor::instance->player->Position()) > _distanceToReturn) {
            HandBack();
        } else if (IsAtWayPoint()) {
            ++_currentPosition;
        }
    } else if (IsAtWayPoint()) {
        parentRigibody->SetVelocity(Vec2(0.0f));
        __time += Time::Delta();
        // Other types stay at the end for as long as they hold the spirit.
        if (type == SpiritObjectType::MOMENTANEOS && __time >= momentaneosTime) HandBack();
    }
}

void KineticWithRailBehavior::RunBack() {
    __time = 0.0f;
    if (_state == TURNING_OFF) {
        actionOnLightOffKinetic.Raise(true);
        _state = OFF;
    }
    if (StillWaits()) return;

    // This return also keeps the index from falling below zero, since the decrement below is
    // reached at index 0 only when the platform is not yet there.
    if (_currentPosition == 0 && IsAtWayPoint()) {
        __reseted = false;
        parentRigibody->SetVelocity(Vec2(0.0f));
        return;
    }
    DriveToWayPoint(__reseted ? kResetSpeedFactor : 1.0f);
    if (IsAtWayPoint()) --_currentPosition;
}

bool KineticWithRailBehavior::StillWaits() {
    // With a `waitTime` of 2 and steps of 0.02 s, about a hundred calls answer true before the
    // platform may drive.
    if (__waitTime >= waitTime) return false;
    __waitTime += Time::Delta();
    return true;
}

void KineticWithRailBehavior::DriveToWayPoint(float speedFactor) {
    const Vec2 direction = Normalized(Vec2(positions[_currentPosition]) - parentTransform->Position());
    parentRigibody->SetVelocity(direction * maxSpeed * speedFactor);
    // Way-points that are children have moved along with the platform, so they are put back at
    // each step.
    SetPoints();
}

bool KineticWithRailBehavior::IsAtWayPoint() const {
    return Distance(parentTransform->Position(), Vec2(positions[_currentPosition])) <= kArrivalDistance;
}

void KineticWithRailBehavior::HandBack() {
    actionOnLightOffKinetic.Raise(true);
    __waitTime = 0.0f;
    RemoveSpiritAfterTime(SpiritType::KINETIC);
    // Turns to the way-point before the one it was heading for: 3 becomes 2, and 0 stays 0.
    _currentPosition = std::max(_currentPosition - 1, 0);
}
