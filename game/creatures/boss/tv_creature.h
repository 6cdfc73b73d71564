#pragma once

#include "engine/scene/component.h"

class Animator;
class AudioController;
class DarururAnimationController;
class DarururCablesGrabPoints;
class DarururCablesIK;
class Light;
class LineRenderer;
class PlayerController;
class SoundEmitter;
class SpriteRenderer;
class TVCreaturePoints;
struct DeathCheckData;

enum class TVCreatueState { DISAPEAR, ATTACK, MOVING, APPEAR, OFF, SHOW_UP };

/// Darurur. It follows the heroine along a path on its cables, and every so often floods the room with a light that
/// burns her unless she is in a shelter. Scenes drive its phases. One source file a duty: phases, attack and path.
class TVCreature : public Component {
public:
    static void Describe(Schema<TVCreature>& schema);

    /// The global shader value that says how far an attack has come: 0 calm, 0.35 wound up, 1 burning.
    static constexpr std::string_view kAttacking = "_DarururAttacking";

    // Phases
    void ActiveDarurur();
    /// Wakes it from the inert pose of SHOW_UP.
    void ActiveOn2();
    /// Wakes it quickly, as a respawn needs.
    void ResetCreature();
    void FinishAppear();
    void TurnOff();
    void TakeDamage();
    void TurrnOffSfx();
    void ActiveCables();
    void ChangeIdleSFXParm(int index, float value);

    // The scripted attack, which is the only kind that the final one makes.
    void AttackPreparation();
    void Attack();
    /// How long the latest attack has lasted.
    float GetKillCubeTime() const { return __killCubeTime; }

    // The path
    void ChangeStartPosition(int index);
    int GetStartPosition() const { return _startPosition; }

    // Laying the path out
    void Initialize();
    void AddPoint();
    /// The last one, unless only two are left.
    void RemovePoint();
    void SetAllPositions(const std::vector<Vec3>& places);
    /// Records where the points are, and redraws the line.
    void SetPosition();
    void SetPathPosition() { SetPosition(); }
    void SetPositionInLine();
    std::vector<bool> GetPointsStopCreatures() const;
    std::vector<float> GetDistancePoints() const;
    void SetStopCreaturePoints(const std::vector<bool>& stops);
    void SetDistancePoints(const std::vector<float>& distances);

    /// A build-up begins.
    SceneEvent<> OnAttack;

    /// What the cables keep their distance from.
    Ref<SceneObject> rootBone;
    Ref<DarururCablesGrabPoints> darururCablesGrabPoint;

private:
    static void DescribeAttack(Schema<TVCreature>& schema);
    static void DescribePath(Schema<TVCreature>& schema);
    static PlayerController& Heroine();

    void OnLoaded() override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    void BeginAppear();
    void ResetTimers();
    void UpdateAppear();
    void UpdateEye();
    void UpdateHum();

    void UpdateAttackTiming();
    void UpdateAttack();
    void Burn();
    void EndAttack();
    void UpdateDecay();

    void CheckPositions();
    void FollowPath();
    Vec3 PointPosition(int index) const;
    int LastPoint() const { return static_cast<int>(points.size()) - 1; }
    void AppendPoint();
    void NamePoint(int index);
    void StopAtEnds();

    TVCreatueState state = TVCreatueState::OFF;
    /// It attacks only when told to, and never kills.
    bool finalDarurur = false;
    float waitToStartAttackLoop = 0.0f;  // seconds that appearing takes
    float __appearTime = 0.0f;

    // Look
    Ref<DarururAnimationController> animator;
    Ref<Light> lightPont;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Animator> screensAnimator;
    bool activeScreenBroken01 = false;
    bool activeScreenBroken02 = false;
    std::vector<Ref<DarururCablesIK>> cablesIK;
    /// For each cable: it is held still.
    std::vector<bool> waitToUpdateIK;
    Vec2 __playerDirection{0.0f};
    Vec2 __refPlayerDirectionVelocity{0.0f};

    // Attack, in seconds. The build-up is the end of the `attackFrequency` that passes between two attacks.
    float attackFrequency = 0.0f;
    float attackPreparationTime = 0.0f;
    float attackTime = 0.0f;
    /// Out of shelter, added up over one attack.
    float timeToKill = 0.0f;
    // The light's radius: wound up, at rest, and burning.
    float minlight = 0.0f;
    float maxlight = 0.0f;
    float attakLight = 0.0f;
    Asset<DeathCheckData> m_DeathCheck;
    float __time = 0.0f;
    float __killTime = 0.0f;
    float __killCubeTime = 0.0f;
    float __tempRedLine = 0.0f;
    int __protecCount = 0;

    // Path
    std::vector<Ref<TVCreaturePoints>> points;
    /// If no `points` are listed, they are those below this object.
    Ref<SceneObject> pathRoot;
    std::vector<Vec3> positions;
    std::vector<Vec3> _localPositions;
    Ref<LineRenderer> lineRenderer;
    int _startPosition = 0;
    // Smoothing times and speed limits: settling on a stop point, and following her.
    float slowdown = 0.1f;
    float maxSpeed = 1.0f;
    float followSlowdown = 0.1f;
    float followMaxSpeed = 1.0f;
    /// The point nearest to her, and its neighbour on her side.
    int _currentPosition = 0;
    int _oldPosition = 0;
    Vec3 refVelocity{0.0f};

    // Sound
    Ref<SoundEmitter> turnOnCinematic_SFX;
    Ref<SoundEmitter> turnOn_sfx;
    Ref<SoundEmitter> turnOff_sfx;
    Ref<SoundEmitter> idle_sfx;
    Ref<SoundEmitter> attackBuildup_SFX;
    Ref<SoundEmitter> attack_SFX;
    Ref<SoundEmitter> attackFinish_sfx;
    Ref<AudioController> musicFactory;
    bool playCinematicOnSFX = false;
    /// It keeps the global sound parameter `parameterName` at 1 while she is out of shelter.
    bool changeExposedMusicParameter = false;
    std::string parameterName = "Exposed";
    float maxVelocityToIdleSFX = 2.0f;
};
