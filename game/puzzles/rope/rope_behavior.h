#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "game/puzzles/rope/rope_type.h"

class LineRenderer;
class Objects;
class SoundEmitter;
struct Prefab;

/// A rope, chain, vine or cable: hinged segments under an anchor piece, drawn as one line. Segment 0 is at the top,
/// and segment k runs from line point k + 1 to k + 2. The heroine hangs from the line and has no weight on it.
class RopeBehavior : public Component {
public:
    /// A place along the rope. The fraction is 0 at the segment's top and 1 at its bottom.
    struct Place {
        int segment = 0;
        float fraction = 0.0f;
    };

    static void Describe(Schema<RopeBehavior>& schema);

    int GetSegmentsCount() const { return _segmentsNumber; }
    float GetSegmentsSize() const { return _segmentSize; }
    float GetSegmentsMass() const { return _segmentMass; }
    float GetSegmentsWidth() const { return _lineWidth; }
    float GetSegmentsAngle() const { return _segmentAngle; }
    bool GetCanBreak() const { return _canBreak; }
    ::RopeType RopeType() const { return _ropeType; }
    int LastSegment() const { return static_cast<int>(_colliders.size()) - 1; }
    SceneObject& GetSegCollider(int segment) const { return _colliders.at(segment)->Object(); }
    RigidBody& GetSegRigibody(int segment) const;

    /// Rebuilds it, hanging straight and still, with `_segmentsNumber` segments under the first.
    void SetTheRope();
    // These rebuild it.
    void SetRopeSegmentsCount(int count);
    void SetRopeSize(float size);
    void SetRopeWidth(float width);
    void SetRopeMass(float mass);
    void SetRopeSegmentAngle(float degrees);
    void SetCanBreak(bool canBreak) { _canBreak = canBreak; }

    /// The place at the height of `point`, on the touched segment or a neighbour.
    Place GetRopeSegmentPosition(const Collider& touched, Vec2 point) const;
    /// A point of the drawn line, as an offset from the rope's own position.
    Vec2 GetPosition(int segment, float fraction) const;
    Vec2 GetSegmentVelocity(int segment) const { return GetSegRigibody(segment).Velocity(); }
    /// Only the horizontal part counts, five times over.
    void AddVelocitySegment(int segment, Vec2 velocity);
    /// Across the rope, to the right.
    void AddForceSegment(int segment, float force);
    void AddForceSegment(int segment, Vec2 force) { GetSegRigibody(segment).AddForce(force); }
    void SetPlayerDistanceJoin(bool on);

    void ResetSegments();
    void DontCollide() { Loosen(_ropeLayer, FreeLimits()); }
    /// Stiffens the rope above the held segment.
    void DontCollideWithPlayer(int held);
    /// All below segment 0 falls.
    void BreakRope();
    /// Takes it out of play where it lies, for good.
    void BlockRope();

    void SetInitialVariables();
    void ResetObject();

    /// With one, the anchor follows that piece at this offset.
    Ref<Objects> parentObject;
    Vec3 parentOffset{0.0f};
    /// A factor on her climbing speeds.
    float speedUpPLayerMultiplyer = 1.0f;

private:
    void OnLoaded() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    JointLimits FreeLimits() const { return {-_segmentAngle / 2.0f, _segmentAngle / 2.0f}; }
    JointLimits TightLimits() const { return {-_segmentAngle / 4.0f, _segmentAngle / 4.0f}; }
    HingeJoint& HingeOf(int segment) const;
    void Loosen(std::string_view layer, JointLimits limits);
    void FitSegmentCount();
    void HangSegment(int segment);
    void StraightenLine();
    void DrawLine();
    void PlaySwing();

    int _segmentsNumber = 2;
    float _segmentSize = 0.2f;
    /// The segments' gravity scale.
    float _segmentMass = 1.0f;
    float _lineWidth = 0.1f;
    /// The range of each hinge, in degrees.
    float _segmentAngle = 90.0f;
    bool _canBreak = false;
    ::RopeType _ropeType = ::RopeType::CHAIN;
    std::string _ropeLayer;
    std::string _dontCollidWithPlayerLayer;

    Ref<LineRenderer> _lineRenderer;
    /// The segments' parent: a child of the rope, `_segmentSize` above the anchor.
    Ref<SceneObject> _collidersContainer;
    Asset<Prefab> _colliderPrefab;
    /// Left empty, it is filled with the container's children.
    std::vector<Ref<CapsuleCollider>> _colliders;
    Ref<CapsuleCollider> _fisrtSegment;
    Ref<HingeJoint> _fisrtHingeJoint;
    Ref<TargetJoint> targetJoint;
    Ref<DistanceJoint> archorDistanceJoint;
    bool _useDistanceJointOnPlayer = true;

    Ref<SoundEmitter> sfx_SOUND;
    /// The segments' mean sideways speed at which the sound is at its fullest.
    float maxAverageXVelocityToSound = 2.0f;
    // Content may set these, but nothing depends on them.
    bool seeOnEditor = false;
    Ref<RigidBody> chainedWeight;

    bool _breaked = false;
    /// The last frame's drawing was of a rope at rest.
    bool _drawnAtRest = false;
    std::vector<Vec3> __initialPositions;
    std::vector<float> __initialEuler;
};
