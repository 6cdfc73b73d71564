#pragma once

#include "game/core/framework/do_s_action.h"
#include "game/puzzles/containers/spirit_object.h"

class LineRenderer;
class Objects;
class RigidBody;

/// A platform that runs along a rail while it holds a kinetic spirit, and back once the spirit has left. The heroine
/// cannot take the spirit out: the carrier hands it back at the rail's end, or when it has left her behind.
class KineticWithRailBehavior : public SpiritObject {
public:
    enum class KINETIC_STATES { TURNING_ON, ON, TURNING_OFF, OFF };

    static void Describe(Schema<KineticWithRailBehavior>& schema);

    void AddSpirit(Spirit& spirit, bool withAnimation) override;
    void RemoveSpiritAfterTime(SpiritType kind) override;
    bool CanPutInSpirit() const override { return !AreThereKinecteSpirit() && SpiritObject::CanPutInSpirit(); }
    bool CanRemoveSpirit() const override { return false; }
    /// Frees the spirit, and hurries home.
    void ResetObject() override;

    float GetMaxSpeed() const { return maxSpeed; }
    /// Each way-point's `finalLightCreatureWay`.
    std::vector<bool> GetFinalWayPoints() const;
    /// Records where the way-points are.
    void SetPosition();
    /// Puts them back there, since they may be children of the platform.
    void SetPoints();

private:
    void OnLoaded() override;
    void Start() override;
    void FixedUpdate() override;

    void RunForward();
    void RunBack();
    bool StillWaits();
    void DriveToWayPoint(float speedFactor);
    bool IsAtWayPoint() const;
    void HandBack();

    Ref<SceneObject> parentTransform;
    Ref<RigidBody> parentRigibody;
    /// In travel order, from the resting place. Left out, they are the pieces below `linePoints`.
    std::vector<Ref<Objects>> points;
    Ref<LineRenderer> linePoints;
    /// Seconds that it stands after a spirit has come or gone.
    float waitTime = 2.0f;
    float maxSpeed = 1.0f;
    /// It gives up when the heroine is farther away than this.
    float _distanceToReturn = 5.0f;
    DoSAction actionStartOnLightOnKinetic, actionOnLightOnKinetic;
    DoSAction actionStartOnLightOffKinetic, actionOnLightOffKinetic;

    KINETIC_STATES _state = KINETIC_STATES::OFF;
    std::vector<Vec3> positions;
    /// The way-point that it is heading for.
    int _currentPosition = 0;
    bool __reseted = false;
    /// How long it has stood at the rail's end.
    float __time = 0.0f;
    float __waitTime = 0.0f;
};
