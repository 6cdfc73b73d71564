/*
 * Drives the heroine's frame and switches her locomotion states; the other duties of the class are
 * called from here. Input events write `_moveAxis`, or go straight to their handlers. Update then
 * runs the current state and fits the capsule, FixedUpdate runs the state's physics step and picks
 * the friction, and LateUpdate chooses the animation and places the camera point from the result.
 * States are replaced through SetPlayerState, which lets the old one refuse. Her per-frame work
 * stops while the level is not playing.
 */
#include "game/heroine/player_controller.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/framework/level_editor.h"
#include "game/core/framework/tags.h"
#include "game/core/input/input_manager.h"
#include "game/heroine/player_audio_controller.h"
#include "game/heroine/states/ground_move_state.h"
#include "game/heroine/vessa_animation_controller.h"
#include "game/puzzles/rope/rope_behavior.h"
#include "game/puzzles/spirits/spirits_manager.h"

using enum StateAnimation;

namespace {

struct CapsuleShape {
    Vec2 offset;
    Vec2 size;
};

// Before her scale.
constexpr CapsuleShape kStanding{{0.0f, 0.0f}, {2.0f, 8.25f}};
// Its bottom is at -1.6 - 2.5 = -4.1, against -4.125 when standing, so crouching lowers her head
// and leaves her feet almost where they were.
constexpr CapsuleShape kCrouched{{0.0f, -1.6f}, {3.0f, 5.0f}};

}  // namespace

void PlayerController::Awake() {
    // Kept for PlayerReset, which restores it after she has been detached from any parent.
    _scale = Object().LocalScale3();
    _camTarget = Position();
}

void PlayerController::Start() {
    targetCam->SetLocalPosition(Vec2(0.0f));
    BindInputs();
    SetUseVessa(useVessa);
    GoTo<GroundMoveState>();
}

void PlayerController::Update() {
    if (!LevelEditor::IsPlaying()) return;
    UpdatePossibleSpiritObjects();
    UpdateStates();
    UpdateCoyoteTime();
    // A blocked player cannot go on interacting, but her state, coyote time and capsule are still
    // updated.
    if (!LevelEditor::instance->GetBlockPlayer()) Interact();
    CheckInputBuffer();
    // Comes after the state's update, so an animation that the state has just changed already
    // counts.
    FitCapsule();
}

void PlayerController::FixedUpdate() {
    if (!LevelEditor::IsPlaying()) return;
    // The local copy keeps the state alive during its own call: it may switch to another one,
    // which replaces `currentState`.
    if (const std::shared_ptr<PlayerState> state = currentState) state->FixedUpdate();

    // She walks to a lever with no input of her own.
    const bool standing = _moveAxis.x == 0.0f && !onInteract && (isGrounded || (isOnSlope && canWalkOnSlope));
    // Full friction holds her still on a slope she can walk on. It must go as soon as she has
    // input or is led to a lever, or it would brake her.
    rb->SetMaterial(standing ? fullFriction : noFriction);
}

void PlayerController::LateUpdate() {
    if (!LevelEditor::IsPlaying()) return;
    if (const std::shared_ptr<PlayerState> state = currentState) state->LateUpdate();
    HoldingObject();
    if (useVessa && !LevelEditor::instance->inDialogue) ChangeAnimations(isGrounded);
    SetCamTarget();
    if (shadowPosition) SetShadow();
    // Stored last, so that during the next frame it still holds the velocity at the end of this
    // one.
    _lastVelocity = rb->Velocity();
}

void PlayerController::OnCollisionEnter(const Collision& collision) {
    if (collision.collider.HasTag(tags::Platform)) SetPlatform(collision.collider);
    if (collision.collider.Object().IsOnLayer(layers::BigMinion)) DeadByAggro(collision.collider.Position());
}

// GoTo passes null when she is already in the wanted state, so asking again returns false and does
// not restart it.
bool PlayerController::SetPlayerState(std::shared_ptr<PlayerState> next) {
    if (!next || _isDead) return false;

    const std::shared_ptr<PlayerState> previous = currentState;
    // A state of the same name replaces the old one without asking it and without its Exit, though
    // the new one is still initialized and entered.
    if (previous && previous->Name() != next->Name()) {
        if (!previous->CanGoToState(*next)) return false;
        previous->Exit();
    }
    // Set before Enter, so that code called from there already sees the new state, and a further
    // switch made there is not overwritten.
    currentState = next;
    next->Initialize(this);
    next->Enter();
    return true;
}

void PlayerController::UpdateStates() {
    if (const std::shared_ptr<PlayerState> state = currentState) state->Update();
}

bool PlayerController::IsTakenOver() const { return IsClimbingOrPushing() || onInteract; }

// The shape follows the animation shown, not the state, so a crouch that the animation controller
// refused leaves her capsule standing.
void PlayerController::FitCapsule() {
    const bool crouched = Shows({CROUCHED, CROUCHED_WALK, CROUCHED_TURN_TO_RIGHT, CROUCHED_TURN_TO_LEFT});
    const CapsuleShape& shape = crouched ? kCrouched : kStanding;
    cc->SetOffset(shape.offset);
    cc->SetSize(shape.size);
}

void PlayerController::PlayerReset() {
    // Goes first because the old state's Exit may still need the rope, ladder or ledge that is
    // cleared below.
    GoTo<GroundMoveState>();
    // Without a parent her local scale is her world scale, so the one saved in Awake fits wherever
    // she was attached.
    Object().SetParent(nullptr);
    Object().SetRotation(0.0f);
    Object().SetLocalScale3(_scale);
    spiritManager->RemoveAllSpirits();

    // The joint has to be released while `rope` still points to it.
    if (rope) rope->SetPlayerDistanceJoin(false);
    ladder = nullptr;
    rope = nullptr;
    edgeCollider = nullptr;
    ledgeGrabBlocked = ladderGrabBlocked = false;
    onRope = onGrabongLedge = goingUpLedge = onLadder = false;
    _moveAxis = Vec2(0.0f);

    rb->SetRotationFrozen(true);
    rb->SetVelocity(Vec2(0.0f));
    rb->SetKinematic(true);
    cc->SetTrigger(false);

    FlipX(false);
    if (useVessa) animator->SetFlipX(_flipX);
}

void PlayerController::SetUseVessa(bool use) {
    useVessa = use;
    // The plain sprite is hidden by its alpha and its object stays active, whereas the skeleton's
    // object is switched on or off as a whole.
    objectPlayer->color.a = use ? 0.0f : 1.0f;
    spriteRenderer->color = objectPlayer->color;
    animator->Object().SetActive(use);
    if (use) animator->Initialize();
}

void PlayerController::PlayParticleAstralPathway(bool play) {
    if (play) {
        particleAstralPathway->Play();
    } else {
        particleAstralPathway->Stop();
    }
}

void PlayerController::BindInputs() {
    const InputManager& input = *LevelEditor::instance->inputManager;
    jumpAction = input.GetInputAction(ButtonEventNames::JUMP);
    interactionAction = input.GetInputAction(ButtonEventNames::INTERACT);
    _putAbsorbSpiritsAction = input.GetInputAction(ButtonEventNames::SPIRIT_PUT_ABSORB);
    _rotateSpiritsRightAction = input.GetInputAction(ButtonEventNames::SPIRIT_ROTATE_RIGHT);
    _horizontalAxis = input.GetAxisAction(AxisEventNames::HORIZONTAL);
    _verticalAxis = input.GetAxisAction(AxisEventNames::VERTICAL);

    if (jumpAction) jumpAction->Bind(this, &PlayerController::OnJumpInput);
    if (interactionAction) interactionAction->Bind(this, &PlayerController::OnInteractInput);
    if (_putAbsorbSpiritsAction) _putAbsorbSpiritsAction->Bind(this, &PlayerController::OnSpirit_Put_Absorb);
    if (_rotateSpiritsRightAction)
        _rotateSpiritsRightAction->Bind(spiritManager.Get(), &SpiritsManager::ChangeSelected);
    if (_verticalAxis) _verticalAxis->Bind(this, &PlayerController::OnInputVertical);
    if (_horizontalAxis) _horizontalAxis->Bind(this, &PlayerController::OnInputHorizontal);
}

// Mirrors BindInputs: each pair of receiver and method must match the one bound there, including
// the spirit manager for the rotate action.
void PlayerController::UnbindInputs() {
    if (jumpAction) jumpAction->Unbind(this, &PlayerController::OnJumpInput);
    if (interactionAction) interactionAction->Unbind(this, &PlayerController::OnInteractInput);
    if (_putAbsorbSpiritsAction) _putAbsorbSpiritsAction->Unbind(this, &PlayerController::OnSpirit_Put_Absorb);
    if (_rotateSpiritsRightAction)
        _rotateSpiritsRightAction->Unbind(spiritManager.Get(), &SpiritsManager::ChangeSelected);
    if (_verticalAxis) _verticalAxis->Unbind(this, &PlayerController::OnInputVertical);
    if (_horizontalAxis) _horizontalAxis->Unbind(this, &PlayerController::OnInputHorizontal);
}

void PlayerController::SetInputsEnabled(bool enabled) {
    const Ref<BaseInputAction> actions[] = {
        jumpAction,      interactionAction, _putAbsorbSpiritsAction, _rotateSpiritsRightAction,
        _horizontalAxis, _verticalAxis};
    for (const Ref<BaseInputAction>& action : actions) {
        if (action) action->SetEnabled(enabled);
    }
}

void PlayerController::OnInputHorizontal(const AxisEventData& data) {
    // Replaces one component and keeps the other, as the two axes report separately. While she is
    // blocked the event is dropped, and `_moveAxis` keeps its last value.
    if (!LevelEditor::instance->GetBlockPlayer()) SetMoveAxis({data.value, _moveAxis.y});
}

void PlayerController::OnInputVertical(const AxisEventData& data) {
    if (!LevelEditor::instance->GetBlockPlayer()) SetMoveAxis({_moveAxis.x, data.value});
}

bool PlayerController::IsInputMovingUp(float threshold) const {
    return !Shows({OBJECT_PICKUP}) && _moveAxis.y > threshold;
}

bool PlayerController::IsInputMovingDown(float threshold) const {
    // With a threshold of -0.5, a stick at -0.7 counts as down and one at -0.3 does not. Vertical
    // input is ignored during a pickup.
    return !Shows({OBJECT_PICKUP}) && _moveAxis.y < threshold;
}

RaycastHit PlayerController::Raycast(Vec2 offset, Vec2 direction, float length, LayerMask mask) const {
    return Physics::Raycast(Position() + offset, direction, length, mask);
}

Physics::Hits PlayerController::RaycastNotAlloc(Vec2 origin, Vec2 direction, Physics::Hits buffer, float distance,
                                                LayerMask mask) const {
    // Here `origin` is a point in the world, whereas Raycast takes an offset from her position.
    return Physics::RaycastAll(origin, direction, distance, mask, buffer);
}

Physics::Hits PlayerController::RaycastCast(RigidBody& body, Vec2 direction, ContactFilter filter, Physics::Hits buffer,
                                            float distance) const {
    return Physics::CastAll(body, direction, distance, filter, buffer);
}

Rect PlayerController::Bounds() const { return cc->Bounds(); }

Vec2 PlayerController::GetPlayerSpeed() const { return rb->Velocity(); }

void PlayerController::StopXVelocity() { rb->SetVelocityX(0.0f); }

// Reached through the animator even when `useVessa` is off, so the animator must be assigned in
// both modes.
PlayerAudioController& PlayerController::Sounds() const { return *animator->audioController; }
