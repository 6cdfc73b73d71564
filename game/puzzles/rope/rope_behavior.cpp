/*
 * Keeps a chain of hinged capsules and copies their pose into a line for drawing. `_colliders` is
 * ordered from the top down, and its indices are the segment numbers that callers pass in.
 * SetTheRope lays everything out anew from the stored sizes; after that LateUpdate redraws the
 * line while the bodies move, and GetPosition reads places back from it. Holding, breaking,
 * blocking and resetting work through layers, constraints and hinge limits. SetInitialVariables
 * has to run before ResetObject, which otherwise has no poses to restore.
 */
#include "game/puzzles/rope/rope_behavior.h"

#include "engine/audio/sound_emitter.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "game/core/framework/level_editor.h"
#include "game/heroine/player_controller.h"

REGISTER_COMPONENT(RopeBehavior);

namespace {

constexpr float kAnchorHeight = 0.05f;
constexpr float kGrabVelocityFactor = 5.0f;
/// The share of a swing's force that the segment above gets.
constexpr float kNeighbourForceShare = 0.05f;
/// A held segment within this many degrees of upright is kept so.
constexpr float kUprightAngle = 10.0f;

}  // namespace

void RopeBehavior::Describe(Schema<RopeBehavior>& schema) {
    using Self = RopeBehavior;
    schema.Field("seeOnEditor", &Self::seeOnEditor);
    schema.Field("_segmentsNumber", &Self::_segmentsNumber);
    schema.Field("_lineRenderer", &Self::_lineRenderer).Required();
    schema.Field("_segmentSize", &Self::_segmentSize);
    schema.Field("_segmentMass", &Self::_segmentMass);
    schema.Field("_lineWidth", &Self::_lineWidth);
    schema.Field("_segmentAngle", &Self::_segmentAngle);
    schema.Field("_canBreak", &Self::_canBreak);
    schema.Field("_collidersContainer", &Self::_collidersContainer).Required();
    schema.Field("_colliderPrefab", &Self::_colliderPrefab).Required();
    schema.Field("_fisrtSegment", &Self::_fisrtSegment).Required();
    schema.Field("_fisrtHingeJoint", &Self::_fisrtHingeJoint).Required();
    schema.Field("_colliders", &Self::_colliders);
    schema.Field("_ropeLayer", &Self::_ropeLayer).Required();
    schema.Field("_dontCollidWithPlayerLayer", &Self::_dontCollidWithPlayerLayer).Required();
    schema.Field("_useDistanceJointOnPlayer", &Self::_useDistanceJointOnPlayer);
    schema.Field("archorDistanceJoint", &Self::archorDistanceJoint);
    schema.Field("targetJoint", &Self::targetJoint).Required();
    schema.Field("parentObject", &Self::parentObject);
    schema.Field("parentOffset", &Self::parentOffset);
    schema.Field("chainedWeight", &Self::chainedWeight);
    schema.Field("speedUpPLayerMultiplyer", &Self::speedUpPLayerMultiplyer);
    schema.Field("_ropeType", &Self::_ropeType);
    schema.Field("sfx_SOUND", &Self::sfx_SOUND);
    schema.Field("maxAverageXVelocityToSound", &Self::maxAverageXVelocityToSound);
    schema.Status("_breaked", &Self::_breaked);

    schema.Operation("SetTheRope", &Self::SetTheRope);
    schema.Operation("SetRopeSegmentsCount", &Self::SetRopeSegmentsCount);
    schema.Operation("SetRopeSize", &Self::SetRopeSize);
    schema.Operation("SetRopeWidth", &Self::SetRopeWidth);
    schema.Operation("SetRopeMass", &Self::SetRopeMass);
    schema.Operation("SetRopeSegmentAngle", &Self::SetRopeSegmentAngle);
    schema.Operation("SetCanBreak", &Self::SetCanBreak);
    schema.Operation("ResetSegments", &Self::ResetSegments);
    schema.Operation("DontCollide", &Self::DontCollide);
    schema.Operation("DontCollideWithPlayer", &Self::DontCollideWithPlayer);
    schema.Operation("BreakRope", &Self::BreakRope);
    schema.Operation("BlockRope", &Self::BlockRope);
    schema.Operation("SetInitialVariables", &Self::SetInitialVariables);
    schema.Operation("ResetObject", &Self::ResetObject);
}

void RopeBehavior::OnLoaded() {
    if (!_collidersContainer || !_lineRenderer) return;
    if (_colliders.empty()) {
        const std::vector<CapsuleCollider*> segments = _collidersContainer->GetAllInChildren<CapsuleCollider>();
        _colliders.assign(segments.begin(), segments.end());
    }
    // Without a segment LastSegment would be -1, and the lookup in LateUpdate would throw.
    Require(!_colliders.empty(), "it needs at least one segment");
    StraightenLine();
}

void RopeBehavior::Start() {
    // Half the anchor piece plus half a segment: heights of 0.05 and 0.2 give 0.125.
    _fisrtHingeJoint->SetConnectedAnchor({0.0f, (_fisrtSegment->Size().y + _segmentSize) / 2.0f});
}

void RopeBehavior::FixedUpdate() {
    if (!targetJoint->IsEnabled()) return;
    targetJoint->SetTarget(parentObject ? parentObject->Position() + Vec2(parentOffset) : Position());
}

void RopeBehavior::LateUpdate() {
    // Nearly all of a game's ropes hang still at any time. The hinges make the segments sleep and wake together.
    const bool atRest = GetSegRigibody(LastSegment()).IsSleeping();
    // The first frame at rest is still drawn, so that the line and the sound settle on the final
    // pose; the skipping starts with the second.
    if (std::exchange(_drawnAtRest, atRest) && atRest) return;
    if (_colliders.size() >= 2) DrawLine();
    if (sfx_SOUND) PlaySwing();
}

void RopeBehavior::DrawLine() {
    const auto along = [this](const SceneObject& piece, float up) {
        return piece.Position() - Position() + piece.Up() * up;
    };
    // Three segments use five points: 0 and 1 belong to the anchor, and 2 to 4 are the lower ends
    // of segments 0 to 2. The smaller count keeps the loop inside the line if the two disagree.
    const int pointCount = std::min(_lineRenderer->PointCount(), LastSegment() + 3);
    for (int point = 2; point < pointCount; ++point) {
        _lineRenderer->SetPoint(point, along(GetSegCollider(point - 2), -_segmentSize / 2.0f));
    }
    if (_breaked) {
        // Drawing starts at segment 1 once the rope is torn. The first three points fall together
        // there, so the stretch above has no length; this must follow the loop, which has just set
        // point 2 to the end of segment 0.
        const Vec2 tornEnd = along(GetSegCollider(1), kAnchorHeight / 2.0f);
        for (int point = 0; point <= 2; ++point) _lineRenderer->SetPoint(point, tornEnd);
    } else {
        _lineRenderer->SetPoint(1, along(_fisrtSegment->Object(), -kAnchorHeight / 2.0f));
    }
}

void RopeBehavior::PlaySwing() {
    float total = 0.0f;
    // Absolute speeds, so that parts swinging opposite ways do not cancel out: 1 and -1 average to
    // 1, not 0.
    for (int segment = 0; segment <= LastSegment(); ++segment) total += std::abs(GetSegmentVelocity(segment).x);
    sfx_SOUND->SetParameter(0, Progress(total / static_cast<float>(_colliders.size()), maxAverageXVelocityToSound));
}

RigidBody& RopeBehavior::GetSegRigibody(int segment) const { return *Ref(GetSegCollider(segment).Get<RigidBody>()); }

HingeJoint& RopeBehavior::HingeOf(int segment) const { return *Ref(GetSegCollider(segment).Get<HingeJoint>()); }

void RopeBehavior::SetRopeSegmentsCount(int count) {
    _segmentsNumber = count;
    SetTheRope();
}

void RopeBehavior::SetRopeSize(float size) {
    _segmentSize = size;
    SetTheRope();
}

void RopeBehavior::SetRopeWidth(float width) {
    _lineWidth = width;
    SetTheRope();
}

void RopeBehavior::SetRopeMass(float mass) {
    _segmentMass = mass;
    SetTheRope();
}

void RopeBehavior::SetRopeSegmentAngle(float degrees) {
    _segmentAngle = degrees;
    SetTheRope();
}

void RopeBehavior::SetTheRope() {
    _breaked = false;
    // The number leaves out segment 0, so the least rope has three capsules, with indices 0 to 2.
    _segmentsNumber = std::max(_segmentsNumber, 2);
    FitSegmentCount();
    // Comes before the hanging, because HangSegment reads its places from the straight line, and
    // after the fitting, so that line and segments agree in number.
    StraightenLine();

    _fisrtSegment->SetSize({_lineWidth, kAnchorHeight});
    _fisrtSegment->Object().SetRotation(0.0f);
    for (int segment = 0; segment <= LastSegment(); ++segment) HangSegment(segment);
    _fisrtHingeJoint->SetConnectedAnchor({0.0f, kAnchorHeight});
}

/// Surplus segments go from just under the first; new ones are added at the bottom.
void RopeBehavior::FitSegmentCount() {
    while (LastSegment() > _segmentsNumber) {
        // Destroyed before its entry goes, as the entry is how it is found. The hinge of segment 0
        // is tied to its new neighbour later, in HangSegment.
        GetSegCollider(1).Destroy();
        _colliders.erase(_colliders.begin() + 1);
    }
    while (LastSegment() < _segmentsNumber) {
        const Ref<SceneObject> segment = World::Get().Instantiate(*_colliderPrefab, _collidersContainer.Get());
        segment->SetActive(true);
        segment->SetName(std::to_string(_colliders.size()));
        _colliders.emplace_back(segment->Get<CapsuleCollider>());
    }
}

void RopeBehavior::HangSegment(int segment) {
    CapsuleCollider& capsule = *_colliders[segment];
    capsule.SetSize({_lineWidth, _segmentSize});
    capsule.SetOffset(Vec2(0.0f));

    RigidBody& body = GetSegRigibody(segment);
    body.SetGravityScale(_segmentMass);
    body.SetVelocity(Vec2(0.0f));

    SceneObject& piece = capsule.Object();
    piece.SetRotation(0.0f);
    if (segment == 0) {
        piece.SetPosition(_fisrtSegment->Bounds().Center() + kDown * _segmentSize);
    } else {
        // With a size of 0.2, segment 1 reads point 2 at -0.4 and goes to -0.6 in the container,
        // and segment 2 to -0.8: one size apart.
        piece.SetLocalPosition(_lineRenderer->Point(segment + 1) + kDown * _segmentSize);
    }

    HingeJoint& hinge = HingeOf(segment);
    const bool last = segment == LastSegment();
    // Each hinge holds the segment below it, so the last has nothing to hold. The return below
    // also keeps the lookup of `segment + 1` from running past the end.
    hinge.SetEnabled(!last);
    hinge.SetLimits(FreeLimits());
    if (last) return;
    hinge.SetConnectedBody(&GetSegRigibody(segment + 1));
    if (segment > 0) hinge.SetConnectedAnchor(kDown * _segmentSize);
}

void RopeBehavior::StraightenLine() {
    _lineRenderer->startWidth = _lineRenderer->endWidth = _lineWidth;
    std::vector<Vec2> points;
    for (int point = 0; point < _segmentsNumber + 3; ++point) {
        points.push_back(kDown * _segmentSize * static_cast<float>(point));
    }
    _lineRenderer->SetPoints(std::move(points));
    // Makes the next LateUpdate draw the real pose even if the bodies are asleep.
    _drawnAtRest = false;
}

RopeBehavior::Place RopeBehavior::GetRopeSegmentPosition(const Collider& touched, Vec2 point) const {
    const float half = _segmentSize / 2.0f;
    int segment = 0;
    // A collider that is not one of the capsules is not found, and the place then falls on segment
    // 0.
    const auto entry = std::find(_colliders.begin(), _colliders.end(), dynamic_cast<const CapsuleCollider*>(&touched));
    if (entry != _colliders.end()) {
        segment = static_cast<int>(entry - _colliders.begin());
        // Moves by one neighbour at most, and by height alone, so it suits a rope that hangs more
        // or less downwards.
        if (point.y < touched.Position().y - half) ++segment;
        if (point.y > touched.Position().y + half) --segment;
    }
    segment = Clamp(segment, 0, LastSegment());
    const float middle = GetSegCollider(segment).Position().y;
    // Measured from the top down: a middle at 3.0 and a size of 0.2 put the top at 3.1, so a point
    // at 2.95 gives 0.15 / 0.2 = 0.75.
    return {segment, InverseLerp(middle + half, middle - half, point.y)};
}

Vec2 RopeBehavior::GetPosition(int segment, float fraction) const {
    // Reads the line as last drawn, not the bodies, so that the place matches what is on screen.
    return Lerp(_lineRenderer->Point(segment + 1), _lineRenderer->Point(segment + 2), fraction);
}

void RopeBehavior::AddVelocitySegment(int segment, Vec2 velocity) {
    GetSegRigibody(segment).SetVelocityX(GetSegmentVelocity(segment).x + kGrabVelocityFactor * velocity.x);
}

void RopeBehavior::AddForceSegment(int segment, float force) {
    AddForceSegment(segment, GetSegCollider(segment).Right() * force);
    // A force of 20 on segment 3 adds 1 to segment 2, each along its own sideways axis. Segment 0
    // has no neighbour above to share with.
    if (segment > 0) AddForceSegment(segment - 1, GetSegCollider(segment - 1).Right() * force * kNeighbourForceShare);
}

void RopeBehavior::SetPlayerDistanceJoin(bool on) {
    if (!archorDistanceJoint || !_useDistanceJointOnPlayer || archorDistanceJoint->IsEnabled() == on) return;
    // Connected before it is enabled, so that the joint does not start to pull on an earlier body.
    if (on) archorDistanceJoint->SetConnectedBody(LevelEditor::instance->player->rb.Get());
    archorDistanceJoint->SetEnabled(on);
}

void RopeBehavior::Loosen(std::string_view layer, JointLimits limits) {
    for (int segment = 0; segment <= LastSegment(); ++segment) {
        GetSegCollider(segment).SetLayer(Layers::Find(layer));
        // Also lifts the rotation lock that DontCollideWithPlayer puts on a held segment.
        GetSegRigibody(segment).SetConstraints(BodyConstraints::None);
        HingeOf(segment).SetLimits(limits);
    }
}

void RopeBehavior::ResetSegments() {
    _breaked = false;
    DontCollide();
}

void RopeBehavior::DontCollideWithPlayer(int held) {
    for (int segment = 0; segment <= LastSegment(); ++segment) {
        if (segment == 0 || segment < held) GetSegCollider(segment).SetLayer(Layers::Find(_ropeLayer));
        // The held segment keeps its lock when this is called again for it, while one she has
        // climbed away from is let go.
        if (segment != held) GetSegRigibody(segment).SetConstraints(BodyConstraints::None);
        // With `_segmentAngle` at 90, hinges above the held segment may bend 22.5 degrees either
        // way, and the rest 45.
        HingeOf(segment).SetLimits(segment < held ? TightLimits() : FreeLimits());
    }
    // The signed difference makes 355 degrees count as -5, which is near enough to upright to be
    // locked.
    if (std::abs(DeltaAngle(0.0f, GetSegCollider(held).Rotation())) < kUprightAngle) {
        GetSegRigibody(held).SetRotationFrozen(true);
    }
}

void RopeBehavior::BreakRope() {
    HingeOf(0).SetConnectedBody(nullptr);
    _breaked = true;
    Loosen(_dontCollidWithPlayerLayer, FreeLimits());
    // LateUpdate skips a sleeping rope, so without this one torn while at rest could go on being
    // drawn whole.
    GetSegRigibody(LastSegment()).WakeUp();
}

void RopeBehavior::BlockRope() {
    for (int segment = 0; segment <= LastSegment(); ++segment) {
        // Loosen lifts the freeze below but does not enable colliders, so loosening alone does not
        // bring the rope back into play.
        _colliders[segment]->SetEnabled(false);
        GetSegRigibody(segment).SetConstraints(BodyConstraints::FreezeAll);
    }
}

void RopeBehavior::SetInitialVariables() {
    // Emptied first, so that a second call replaces the stored poses instead of adding to them.
    __initialPositions.clear();
    __initialEuler.clear();
    for (const Ref<CapsuleCollider>& segment : _colliders) {
        __initialPositions.push_back(segment->Object().LocalPosition3());
        __initialEuler.push_back(segment->Object().LocalRotation());
    }
}

void RopeBehavior::ResetObject() {
    // The segment count may have changed since the poses were stored. Stored ones without a
    // segment are ignored, and segments without a stored pose stay where they are.
    for (size_t i = 0; i < std::min(__initialPositions.size(), _colliders.size()); ++i) {
        SceneObject& piece = _colliders[i]->Object();
        piece.SetLocal(__initialPositions[i], __initialEuler[i], piece.LocalScale3());
    }
    // Ties segment 1 back on after a break, and so needs at least two segments.
    HingeOf(0).SetConnectedBody(&GetSegRigibody(1));
    _breaked = false;
    Loosen(_ropeLayer, TightLimits());
    StraightenLine();
}
