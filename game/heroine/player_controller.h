#pragma once

#include "engine/physics/physics.h"
#include "game/core/framework/objects.h"
#include "game/heroine/input_buffer.h"
#include "game/heroine/state_animation.h"
#include "game/heroine/states/player_state.h"

class AxisAction;
class BoneFollower;
class ButtonAction;
class CapsuleCollider;
class ParticleSystem;
class PlayerAudioController;
class SpiritsManager;
class VessaAnimationController;
struct AxisEventData;
struct ButtonEventData;

/// Vessa: her body, her inputs, her locomotion state, and all that the states share. Each duty below has a source
/// file of its own. Heights and distances are in world units, times in scaled seconds.
class PlayerController : public Component {
public:
    static void Describe(Schema<PlayerController>& schema);

    // ---- Core: state machine, inputs, probes (player_controller.cpp)

    /// A new state of that type, or nothing if she is already in one.
    template <class State>
    std::shared_ptr<State> GetPlayerStateInstance() const {
        return IsIn<State>() ? nullptr : std::make_shared<State>();
    }
    /// Refused for no state, and while she is dead.
    bool SetPlayerState(std::shared_ptr<PlayerState> next);
    template <class State>
    bool GoTo() {
        return SetPlayerState(GetPlayerStateInstance<State>());
    }
    template <class State>
    bool IsIn() const {
        return dynamic_cast<State*>(currentState.get()) != nullptr;
    }
    const std::shared_ptr<PlayerState>& GetCurentState() const { return currentState; }
    void UpdateStates();

    /// Leaves her kinematic, until the respawn or a state frees her.
    void PlayerReset();
    void SetUseVessa(bool use);
    void PlayParticleAstralPathway(bool play);

    void BindInputs();
    void UnbindInputs();
    void SetInputsEnabled(bool enabled);
    void OnInputHorizontal(const AxisEventData& data);
    void OnInputVertical(const AxisEventData& data);
    Vec2 GetMoveAxis() const { return _moveAxis; }
    void SetMoveAxis(Vec2 axis) { _oldMoveAxis = std::exchange(_moveAxis, axis); }
    // The thresholds are signed: a leftward or downward test takes a negative one.
    bool IsInputMovingUp(float threshold) const;
    bool IsInputMovingDown(float threshold) const;
    bool IsInputMovingRight(float threshold) const { return _moveAxis.x > threshold; }
    bool IsInputMovingLeft(float threshold) const { return _moveAxis.x < threshold; }

    /// From her position plus `offset`.
    RaycastHit Raycast(Vec2 offset, Vec2 direction, float length, LayerMask mask) const;
    Physics::Hits RaycastNotAlloc(Vec2 origin, Vec2 direction, Physics::Hits buffer, float distance,
                                  LayerMask mask) const;
    Physics::Hits RaycastCast(RigidBody& body, Vec2 direction, ContactFilter filter, Physics::Hits buffer,
                              float distance) const;

    Ref<CapsuleCollider> GetCapsuleCollider() const { return cc; }
    const Asset<PhysicsMaterial>& GetNoFrictionMaterial() const { return noFriction; }
    /// Her capsule's bounds in the world.
    Rect Bounds() const;
    Vec2 GetPlayerSpeed() const;
    void StopXVelocity();
    PlayerAudioController& Sounds() const;

    Ref<Objects> objectPlayer;
    Ref<RigidBody> rb;
    Ref<CapsuleCollider> cc;
    Ref<VessaAnimationController> animator;
    Ref<SpiritsManager> spiritManager;
    /// Shown in place of the skeleton when `useVessa` is off.
    Ref<SpriteRenderer> spriteRenderer;
    Ref<ParticleSystem> particleAstralPathway;
    bool useVessa = false;

    Ref<BoneFollower> bodyBoneFollower;
    Ref<BoneFollower> rightHandBoneFollower;
    Ref<BoneFollower> leftHandBoneFollower;
    Ref<BoneFollower> objectHoldBoneFollower;

    Ref<ButtonAction> jumpAction;
    Ref<ButtonAction> interactionAction;
    Vec2 _moveAxis{0.0f};
    Vec2 _oldMoveAxis{0.0f};

    // What has taken her over, if anything.
    bool onRope = false;
    bool onGrabongLedge = false;
    bool goingUpLedge = false;
    bool onLadder = false;
    bool onPullPush = false;
    bool onInteract = false;

    // ---- Running, jumping and landing (player_movement.cpp)

    /// Nothing has taken her over, and her hands are free.
    bool IsInWalkingState() const;
    bool CanJump() const;
    void OnJumpInput(const ButtonEventData& data);
    void ExecuteJump();
    void RestoreJump();
    void JumpAnim();
    void HardLanding();
    void LandingSFX();

    /// One fixed step of her ground speed towards what the stick asks. Returns the new, signed speed.
    float AccelerateMovement(Vec2 moveDirection);
    float GetHorizontalMoveSpeed() const;
    void ImpartVelocityToCurrentMoveSpeed(float multiplier);
    void IncreaseMultplyVelocity() { __MultplyVelocity += 1.0f; }
    void ResetMultplyVelocity() { __MultplyVelocity = 1.0f; }
    float GetMultplyVelocity() const { return __MultplyVelocity; }

    /// Eases her back to her own speed after a speed zone.
    void BlockNormalSpeedAfterChangeSpeed();
    void StopBlockNormalSpeedAfterChangeSpeed();
    void ChangeBlockNormalSpeedAfterChangeSpeed(float seconds) { _waitUpSpeedAfterChangeSpeed = seconds; }
    bool GetBlockNormalSpeed() const { return _blockNormalSpeed; }
    float GetSpeedMultiplayerAfterChangeSpeed() const { return _speedMultiplayerAfterChangeSpeed; }

    float movementSpeed = 0.0f;
    float acceleration = 4.5f;
    float desacceleration = 2.0f;
    float xAxisToWWalk = 0.2f;
    float xAxisToRun = 0.8f;
    float jumpForce = 0.0f;
    /// The upward speed that a jump is cut to, at one of the two heights, when the button is let go early.
    float cancelJumpForce = 4.0f;
    float firstJumpCancelHeight = 0.25f;
    float secondJumpCancelHeight = 0.45f;
    float timeToCoyoteJump = 0.1f;
    float jumpBufferTime = 2.0f;
    float gravity = 13.0f;
    float yDownLimit = 12.0f;
    float softLandingDistanceLimit = 1.0f;
    float mediumLandingDistanceLimit = 2.0f;
    float mediumLandingSpeedMultiplier = 0.5f;
    float hardLandingStunTime = 0.7f;

    /// -1 while she may jump, 1 during a jump.
    int jumpCount = -1;
    bool canJump = true;
    bool waitingToStartJump = false;
    Ref<ChangeSpeedCollisor> currentChangeSpeed;
    Event<PlayerController*> onJump;

    // ---- Ground, slopes and slides (player_ground.cpp)

    /// True if she stands on ground or on a slide. Otherwise `applyGravity` limits her falling speed.
    bool UpdateGroundDetectionAndGravity(bool applyGravity);
    void ApplyGravity();
    void ChangeGroundType(const Collider& ground);
    /// Hands her to the slide or slope state. True if one of them now moves her.
    bool SlopeAndSliderCheck();
    bool GetWithInPlatform() const { return platformBody && !_waitToSetPlatformCoroutine.IsRunning(); }
    /// What the moving platform under her adds to her own velocity.
    Vec2 PlatformCarry() const;
    void StartSlideExit();
    void ChangeDivideVelocityBlockSlider(float speedPerSecond) { _decreaseBlockSliderVelocity = speedPerSecond; }
    void ChangeWaitTimeBlockSlider(float seconds) { _waitBlockSlider = seconds; }

    LayerMask whatIsGround;
    Asset<PhysicsMaterial> noFriction;
    Asset<PhysicsMaterial> fullFriction;
    float slopeCheckDistance = 0.0f;
    float groundCheckDistance = 0.15f;

    bool isGrounded = false;
    bool isOnSlope = false;
    bool canWalkOnSlope = false;
    bool onSlider = false;
    /// The brake after a slide, or a knock-back, is moving her.
    bool exitingSlider = false;
    float slopeSideAngle = 0.0f;
    Vec2 slopeNormal{0.0f};
    GroundType onThisGround = GroundType::CONCRETO;
    Ref<RigidBody> platformBody;
    Ref<Objects> slider;

    // ---- Facing, camera point and shadow (player_facing.cpp)

    /// Asks for a turn animation, at whose end she faces that way.
    void FlipX(bool left);
    void SetFlipX(bool left, bool flipSkeleton);
    bool GetFlipX() const { return _flipX; }
    Vec2 GetForwardVector() const { return _flipX ? kLeft : kRight; }
    void CheckFlipWithRBVelocity(float velocityX);
    void CheckFlip();

    /// Where she is seen to be: during a climb the animation carries her while her object stays behind.
    Vec2 bodyPosition() const;
    Vec2 camTarget() const { return _camTarget; }
    void SetCamTarget(Vec2 position);

    Ref<SceneObject> targetCam;
    Ref<SceneObject> shadowPosition;
    Vec3 shadowSize{0.0f};
    /// True while she faces left.
    bool _flipX = false;

    // ---- The grab probe and ledges (player_ledge.cpp)

    /// Looks in front of her hands, and sets `ladder`, `rope` or `edgeCollider`.
    bool UpdateLedgeRopeAndLadderCheck();
    void GrabLedge();
    void ClimbLedge();
    void DropFromLedge();
    /// Keeps her hands on a ledge that moves or changes size. False if it is gone.
    bool FollowLedge();

    LayerMask grabLayer;
    float ledgeDistanceThreshold = 0.4f;

    Ref<Collider> edgeCollider;
    /// From the hang point to the ledge's centre, at the grab.
    Vec2 offsetEdgePosition{0.0f};
    bool ledgeGrabBlocked = false;

    // ---- Ladders (player_ladder.cpp)

    bool LadderDownCheck();
    bool CheckLadder();
    void StartEnterLadder(bool goingDown);
    /// Shows the climb at the rung that matches her height.
    void PinLadderAnimation(const Ladder& climbed, bool firstFrame);
    void JumpLadder();
    void DropFromladder();
    void StartExitLadderUp();
    void StartExitLadderDown();

    LayerMask ladderMask;
    float playerSpeedUpingLadder = 1.0f;
    float ladderSegmentSize = 0.45f;

    Ref<Ladder> ladder;
    bool ladderGrabBlocked = false;
    bool goingDownLadder = false;
    bool ladderIsDown = false;

    // ---- Ropes (player_rope.cpp)

    void GrabRope();
    void JumpFromRope();
    void ExitRope();
    void StartBreakRope();
    bool GetBreakingRope() const { return _breakingRope; }

    // Her place on the rope: a segment, counted from the top, and a fraction down it.
    int GetCurrentRopeSegment() const { return _ropeSegment; }
    float GetCurrentRopeSegmentPosition() const { return _ropeSegmentPosition; }
    void SetRopeSegmentAndPosition(int segment, float fraction);
    void AddRopeSegmentPosition(float fraction) { _ropeSegmentPosition += fraction; }

    // In segments a second.
    float playerSpeedUpingRope = 1.0f;
    float playerSpeedDownRope = 1.0f;
    float playerRopeSpeedWhenAnimStoped = 0.0f;
    /// The spans of the climbing animation, in seconds, in which she rises at her full speed and at the one above.
    Vec2 playerRopeAnimMove{0.0f};
    Vec2 playerRopeAnimStop{0.0f};
    float playerHorizontalForceOnRope = 350.0f;
    float gravityOnRope = 5.0f;

    /// The rope that she holds, or that her probe last found.
    Ref<RopeBehavior> rope;
    Event<RopeBehavior*> OnGetRope;
    /// However she leaves it.
    Event<RopeBehavior*> OnJumpFromRope;

    // ---- Pushing, levers and carrying (player_interaction.cpp)

    /// A press talks. A hold takes a box, a battery or a lever, until the release.
    void OnInteractInput(const ButtonEventData& data);
    /// What is within reach of her hands: things to push, or else everything else.
    Physics::Hits ProbeHands(Physics::Hits buffer) const;
    /// It is neither behind her nor, unless it can be carried, above or below her.
    bool IsBeforeHer(const Objects& piece, const Collider& touched) const;
    /// It stands upright and is not falling.
    bool CanPullPushObject(const Collider* collider) const;
    /// What she carries would run into something that way.
    bool HoldObjectColliderCheck(Vec2 input) const;
    /// Puts down what she carries.
    void RealeseHoldableObject();
    void PullPush() {}
    /// Something solid in that box which stops her or the piece that she moves, or nothing.
    const Collider* FindObstacle(Vec2 center, Vec2 size, const Objects& moved) const;
    /// Moves her to where her figure is drawn, and the figure back onto her.
    void StandUnderBody();

    LayerMask blockPullPush;

    Ref<Objects> pullObject;
    Ref<Objects> __interactObject;
    Ref<Objects> _HoldingObject;

    // ---- Spirit containers (player_spirits.cpp)

    /// A container tells her when she comes into its reach, and when she has left.
    void AddSpiritObject(SpiritObject& container);
    void RemoveSpiritObject(SpiritObject& container);
    /// Chooses among them: the last that she faces, or else the nearest.
    void UpdatePossibleSpiritObjects();
    void SetCurrentSpiritObject(Ref<SpiritObject> container);
    /// A tap puts her selected spirit in, and a hold takes one out.
    void OnSpirit_Put_Absorb(const ButtonEventData& data);

    Ref<SpiritObject> onSpiritObject;

    // ---- Animation choice (player_animation.cpp)

    void ChangeAnimations(bool grounded);
    void DoAnimationImmediatly(StateAnimation state);
    void HoldButtonEssenceChange();
    void StartFallEssenceChange();
    void EndlEssenceChange();
    /// Her present animation is one of these.
    bool Shows(std::initializer_list<StateAnimation> states) const;
    /// Asks for it at its own speed; the animation controller may refuse.
    void Request(StateAnimation state);

    // ---- Harm (player_death.cpp)

    /// Unguarded: the caller makes sure that she is alive.
    void Dead();
    void DeadByAggro(Vec2 minionPosition);
    void DeadByDarurur();
    void BeingAbsorbed(Ref<SceneObject> target, float time);
    void DeadFadeInComplete();
    void DeadFadeOutComplete() { _isDead = false; }
    void OnWater();
    /// How many shelters from the boss's light she is in, up to 2.
    int CheckIfIsProtected() const;
    bool IsDead() const { return _isDead; }
    bool GetBeingAbsorbed() const { return _beingAbsorbed; }
    bool IsImmortal() const { return m_Immortal; }
    void SetIsImmortal(bool immortal) { m_Immortal = immortal; }

    LayerMask darururProtectionLayer;

private:
    friend class SlideState;

    // Core.
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    bool IsTakenOver() const;
    void FitCapsule();

    std::shared_ptr<PlayerState> currentState;
    Ref<ButtonAction> _putAbsorbSpiritsAction;
    Ref<ButtonAction> _rotateSpiritsRightAction;
    Ref<AxisAction> _horizontalAxis;
    Ref<AxisAction> _verticalAxis;
    Vec3 _scale{1.0f};
    Vec2 _lastVelocity{0.0f};
    // Content may set these, but nothing depends on them.
    bool drawDebugRaycasts = true;
    float maxSlopeAngle = 0.0f;
    float pullPushVelocity = 25.0f;

    // Movement.
    void UpdateCoyoteTime();
    void CheckInputBuffer();
    float TargetSpeed(float input) const;
    void ChooseAcceleration(float input);
    Routine BlockToJumpCoroutine();
    Routine HardLandingCoroutine();
    Routine BlockUpSpeedAfterChangeSpeedCoroutine();

    float _waitBlockToJump = 0.075f;
    std::vector<InputBuffer> inputBuffer;
    float _currentCoyoteTime = 0.0f;
    float _currentMovementSpeed = 0.0f;
    float __tempAcceleration = 0.0f;
    float __MultplyVelocity = 1.0f;
    bool _isInHardLanding = false;
    bool _blockNormalSpeed = false;
    float _waitUpSpeedAfterChangeSpeed = 0.5f;
    float _speedMultiplayerAfterChangeSpeed = 0.0f;
    RoutineHandle _blockNormalSpeedAfterChangeSpeed;

    // Ground.
    bool StandOnAny(Physics::Hits hits);
    void StandOn(Collider& ground);
    bool IsPassingUpThrough(Collider& platform) const;
    void SetPlatform(Collider& platform);
    void SlopeCheck();
    bool SlopeInternalCheck(const RaycastHit& hit);
    Routine WaitToSetPlatform();
    Routine BlockSliderCoroutine();
    Routine GoingToSlider();

    float _waitBlockSlider = 0.5f;
    float _decreaseBlockSliderVelocity = 2.5f;
    Vec2 slopeNormalPerp{0.0f};
    bool _goingToSlider = false;
    RoutineHandle _waitToSetPlatformCoroutine;
    RoutineHandle __goingToSliderCoroutine;

    // Camera point and shadow.
    void SetCamTarget();
    void SetShadow();

    Vec2 _camTarget{0.0f};
    Vec2 _refVelocityCamTarget{0.0f};

    // Ledges.
    float GetForwardXExtent() const;
    bool Probe(float height, float radius, LayerMask mask);
    bool DetectLedgeUp();
    bool DetectLedgeDown();
    void ProcessCollisionData(const RaycastHit& hit);
    bool SecondLedgeCheck();
    void PlaceAt(Vec2 position);
    Routine GoingUpEdgeCoroutine();
    Routine StandUpAtBodyBone(float lift);
    Routine BlockGrabLedgeCoroutine();

    float _edgeCheckUpRadius = 0.1f;
    float _edgeCheckDownRadius = 0.07f;
    float _waitToGrapLedgeAgain = 0.5f;
    Vec2 initialSizeColliderEdge{0.0f};
    /// The hang point, and later the end of a climb.
    Vec2 __finalPosition{0.0f};
    bool _finishingUpingEdge = false;

    // Ladders.
    bool DetectLadderDown();
    void EnterLadderState();
    void LetGoOfLadder(Vec2 velocity);
    Routine GoingToLadderCoroutine(bool goingDown);
    Routine GoingUpLadderCoroutine();
    Routine BlockGrabLadderCoroutine();

    float m_HorizontalInputThreshold = 0.78f;
    float m_HorizontalInputTilt = 0.78f;
    float _waitToGrapLadderAgain = 0.5f;
    float _ladderClimbOutTime = 1.4f;
    bool _finishingUpOrDownLadder = false;
    RoutineHandle __enterLadder;

    // Ropes.
    void NoteRope(const RaycastHit& hit);
    void LetGoOfRope();
    Routine BlockGrabRopeCoroutine();
    Routine BlockRopeBreakCoroutine(Ref<RopeBehavior> frayed);

    Vec2 forceJumpRope{0.0f};
    float _waitToGrapRopeAgain = 0.1f;
    float _waitToGrapSameRopeAgain = 0.5f;
    float _waitToRopeBreak = 0.5f;
    float _waitToRopeBlock = 1.5f;
    int _ropeSegment = 0;
    float _ropeSegmentPosition = 0.0f;
    RaycastHit _ropeHitData;
    /// The rope that she last left, which her probe passes over for a while.
    Ref<RopeBehavior> __lastRope;
    bool _blockRopeGrab = false;
    bool _breakingRope = false;

    // Pushing, levers and carrying.
    void Talk();
    void TakeHold();
    bool TakeMovable(Objects& piece, const Collider& touched);
    bool TakeLever(const Collider& touched);
    void LetGo();
    void EndInteraction();
    bool IsClimbingOrPushing() const;
    void Interact();
    void WalkToLever(float toGo);
    void PullLever(LeverBehavior& lever);
    void HoldingObject();
    Routine HoldableResetCoroutine();

    /// Where she looks for things to push, and then for everything else.
    LayerMask pullPushGround;
    LayerMask interactLayer;
    float PullPushObjectRotationLimit = 10.0f;  // degrees
    float _waitToHoldableReset = 0.1f;
    bool _initialActiveLever = false;
    bool blockHoldingUpdate = false;
    RoutineHandle _holdableResetCoroutineVariable;

    // Spirit containers.
    void PutSpiritIn(SpiritObject& container);
    void DrawSpiritOut(SpiritObject& container, float holdTime);

    float _spiritPutMaxTime = 0.7f;
    std::vector<Ref<SpiritObject>> _overlappingSpiritObjects;
    bool _startedPutIn = false;

    // Animation choice.
    /// How long that animation plays before it counts as over.
    float PlayedOutTime(StateAnimation state) const;
    void TiltSkeleton();
    bool AnimateOnGround();
    void AnimateGait(Vec2 velocity);
    void AnimateInSpeedZone(Vec2 velocity);
    void AnimateZoneGait(Vec2 velocity);
    void AnimateSlide();
    void AnimateInAir();
    void UpdateBodySounds();

    float _tilt = 0.0f;  // degrees, for when she faces left
    float __startWalkTime = 0.0f;
    bool __wasInJogging = false;
    bool _lastFrameWasGrounded = false;

    // Harm.
    void OnTriggerEnter(Collider& other) override;
    Routine DeathWait();
    Routine AddForce(bool toTheRight);
    Routine Absorb(Ref<SceneObject> target, float time);

    float _waitDeath = 1.0f;
    bool _isDead = false;
    bool _beingAbsorbed = false;
    bool m_Immortal = false;
};
