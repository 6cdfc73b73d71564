#pragma once

#include "engine/physics/physics.h"

class LightColliderDetection;
class MinionAnimatorController;
class Objects;

enum class BigMinionState {
    IDLE,
    ATTACKING,
    FALLING,
    CHASING,
    FRIGHTENED,
    SARCHING,
    ANGRY,
    SCREAM,
    WALK,
    PREPARE_JUMP,
    JUMPING,
    JUMP_FALLING,
    FRIGHTENED_WALK,
    EDGE_FALLING,
    EDGE_SCARED,
    ATTACK_HEAD,
    EDGE_FRONT_FALL,
    LANDING,
    SLIDING,
};

/// The snuffer. It screams at the heroine when it first sees her, runs her down and kills her, and backs away from
/// light. Scripts can freeze its decisions to walk it, make it jump, or put it in one of the states that only they use.
///
/// It decides every frame (big_minion_decisions.cpp) and moves every fixed step (big_minion_movement.cpp).
class BigMinion : public Component {
public:
    static void Describe(Schema<BigMinion>& schema);

    void ChangeState(BigMinionState next);
    void Dead();

    // For scripts.
    void ChangeMoveX(float x) { _moveAxis.x = x; }
    void BlockMinion(bool block) { _blockMinion = block; }
    /// Dazes it: it backs away, and decides nothing for a while.
    void BlockAfterHitBox();
    void ChangeJumpForce(float force) { jumpForce = force; }
    /// Crouches, then leaps. `axis` is its share of running speed, and negative to the left.
    void Jump(float axis) { StartRoutine(JumpCoroutine(axis)); }
    void Initialize() { rb->SetKinematic(false); }
    void SetInitialVariables() { _initialBlockAggro = _blockMinion; }
    void ResetBigMinion();

    RaycastHit Raycast(Vec2 offset, Vec2 direction, float length, LayerMask mask) const;
    static Physics::Hits RaycastNotAlloc(Vec2 origin, Vec2 direction, Physics::Hits buffer, float length,
                                         LayerMask mask);
    static Physics::Hits RaycastCast(RigidBody& body, Vec2 direction, ContactFilter filter, Physics::Hits buffer,
                                     float distance);

    /// Both lose their handlers when the minion is disabled.
    Event<BigMinionState> OnStateChanged;
    Event<> OnAggroDeath;

    BigMinionState state = BigMinionState::IDLE;
    Ref<RigidBody> rb;

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void LateUpdate() override { Animation(); }

    void PlayEntrySound(BigMinionState entered);
    void FlipX(bool right);
    void Animation();
    Routine BlockAfterHitBoxEnumarator();
    bool IsSupported() const { return isGrounded || isOnSlope || onSlider; }
    Vec2 ToPlayer() const;

    // Decisions. Those that return a flag say whether they have settled this frame.
    void Update() override;
    void Decide();
    bool NoticePlayer();
    bool ReactToLight();
    bool IsPlayerAboveOrBelow() const;
    void Attack();
    void Pursue();
    void Search();
    /// Notes whether a light stands on the heroine's side.
    void UpdateLightSides();
    bool SeesLight() const { return _thereAreLightOnLeft || _thereAreLightOnRight; }
    /// Counts this frame on the timer that all the timed states share.
    bool Elapsed(float duration);
    void Begin(BigMinionState next);

    // Movement.
    void FixedUpdate() override;
    void Steer();
    void CheckGround();
    bool StartBrakingOffSlider();
    void SlopeCheck();
    void SlopeCheckHorizontal(Vec2 point);
    void SlopeCheckVertical(Vec2 point);
    void StandOnSlider(const RaycastHit& hit, float sideAngle);
    void ApplyMovement();
    void SetVelocity(Vec2 velocity);
    Routine BlockSliderCoroutine();
    Routine JumpCoroutine(float axis);

    Ref<MinionAnimatorController> animator;
    Ref<CapsuleCollider> cc;
    Ref<LightColliderDetection> lightDetection;

    /// The heroine's layer, and everything that hides her.
    LayerMask blockVision;
    float detectionRadius = 3.0f;
    float attackRange = 1.0f;
    // Seconds.
    float waitTimeAfterDetectPlayerFirstTime = 2.0f;
    float searchMoveTime = 3.0f;
    float attackTime = 3.0f;
    float _timePrepareJump = 0.5f;
    bool _deathWithDeathZone = true;
    bool _blockMinion = false;
    bool _initialBlockAggro = false;
    /// Content may set it, but the game has no view of rays.
    bool drawDebugRaycasts = true;

    float movementSpeed = 0.0f;
    float scaredSpeed = 1.0f;
    float jumpForce = 0.0f;
    /// A factor on its speed through the air.
    float jumpForceX = 2.0f;
    float yDownLimit = 20.0f;
    float slopeCheckDistance = 0.0f;
    float maxSlopeAngle = 0.0f;
    LayerMask whatIsGround;
    Asset<PhysicsMaterial> noFriction;
    Asset<PhysicsMaterial> fullFriction;

    BigMinionState oldState = BigMinionState::IDLE;
    bool isRight = false;
    float _time = 0.0f;
    RaycastHit _hitPlayer;
    bool _hitedPlayer = false;
    /// It has finished its first scream.
    bool _sawPlayer = false;
    bool _attacked = false;
    bool _thereAreLightOnRight = false;
    bool _thereAreLightOnLeft = false;

    Vec2 _moveAxis{0.0f};
    Vec2 newVelocity{0.0f};
    /// 1 from a leap until it next touches ground.
    int jumpCount = -1;
    bool _blockTojump = false;
    bool isGrounded = false;
    bool isOnSlope = false;
    bool canWalkOnSlope = false;
    float slopeDownAngle = 0.0f;
    float slopeSideAngle = 0.0f;
    float lastSlopeAngle = 0.0f;
    /// Along the ground, pointing left.
    Vec2 slopeNormalPerp{0.0f};
    bool onSlider = false;
    bool _oldSlider = false;
    /// It is braking at the foot of a slide.
    bool _blockSlider = false;
    Ref<Objects> _slider;
    float _friction = 1.0f;
    Vec2 initialColliderSize{0.0f};
};
