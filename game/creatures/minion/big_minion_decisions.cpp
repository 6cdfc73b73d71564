/*
 * Chooses the minion's state once a frame. Update stays out of the states that scripts or the jump
 * routine drive; otherwise Decide casts one ray at the heroine, keeps the result in _hitPlayer and
 * _hitedPlayer, and lets noticing her, then light, then the rest claim the frame. The fixed step
 * reads the outcome from `state`. The timed states share _time, so those that must count from zero
 * are entered through Begin.
 */
#include "game/core/framework/level_editor.h"
#include "game/creatures/minion/aggro_audio_controller.h"
#include "game/creatures/minion/big_minion.h"
#include "game/creatures/minion/minion_animator_controller.h"
#include "game/heroine/player_controller.h"
#include "game/puzzles/light_sensing/light_collider_detection.h"

using enum BigMinionState;

namespace {

constexpr float kSightLength = 500.0f;
constexpr float kLeapAxis = 2.0f;
/// A wall this near its side ends a search.
constexpr float kDeadEndGap = 0.6f;

// Seconds.
constexpr float kCalmingTime = 1.0f;
constexpr float kLosingTime = 1.5f;
constexpr float kStandAfterAttack = 1.0f;

}  // namespace

void BigMinion::Update() {
    switch (state) {
        case PREPARE_JUMP:
        case EDGE_FALLING:
        case EDGE_SCARED:
        case ATTACK_HEAD:
        case EDGE_FRONT_FALL:
        case LANDING: return;
        case JUMPING:
        case JUMP_FALLING:
            if (isGrounded) {
                ChangeState(IDLE);
            } else if (state == JUMPING && rb->Velocity().y < 0.0f) {
                ChangeState(JUMP_FALLING);
            }
            return;
        default:
            if (!_blockMinion && !(state == SLIDING && onSlider)) Decide();
    }
}

void BigMinion::Decide() {
    _hitPlayer = Raycast(Vec2(0.0f), ToPlayer(), kSightLength, blockVision);
    _hitedPlayer = _hitPlayer && &_hitPlayer.collider->Object() == &LevelEditor::instance->player->Object();
    if (jumpCount == 1 && state != FRIGHTENED) _moveAxis.x = isRight ? kLeapAxis : -kLeapAxis;
    if (NoticePlayer() || ReactToLight()) return;

    // This depends on the order of the enum: the states after ANGRY, from SCREAM to SLIDING, count
    // as unoccupied, while FALLING and FRIGHTENED do not.
    const bool isUnoccupied = state == IDLE || state > ANGRY;
    if (onSlider) {
        ChangeState(SLIDING);
    } else if (_sawPlayer && state != FRIGHTENED && IsPlayerAboveOrBelow()) {
        ChangeState(ANGRY);
    } else if (_sawPlayer && isUnoccupied && Length(ToPlayer()) < detectionRadius) {
        if (!_hitedPlayer) return;
        UpdateLightSides();
        Begin(SeesLight() ? ANGRY : CHASING);
    } else if (state == ATTACKING) {
        Attack();
    } else if (state == CHASING || state == ANGRY) {
        Pursue();
    } else if (state == SARCHING) {
        Search();
    } else {
        ChangeState(IsSupported() ? IDLE : FALLING);
    }
}

bool BigMinion::NoticePlayer() {
    if (_sawPlayer) return false;
    if (state == SCREAM) {
        _sawPlayer = Elapsed(waitTimeAfterDetectPlayerFirstTime);
        if (_sawPlayer) Begin(CHASING);
        return true;
    }
    if (!_hitedPlayer || Length(ToPlayer()) >= detectionRadius) return false;
    FlipX(ToPlayer().x > 0.0f);
    Begin(SCREAM);
    return true;
}

bool BigMinion::ReactToLight() {
    // The sensor is enabled only while some light is near.
    if (!lightDetection->IsEnabled()) return false;
    if (!lightDetection->ReachedDistance()) {
        if (state != FRIGHTENED) return false;
        if (Elapsed(kCalmingTime)) ChangeState(IDLE);
        return true;
    }
    if (!IsSupported()) return false;

    if (const SceneObject* light = lightDetection->GetLightSource()) {
        _thereAreLightOnLeft |= light->Position().x < Position().x;
        _thereAreLightOnRight |= light->Position().x > Position().x;
    }
    // Each lit frame winds the timer back, so kCalmingTime runs from the last one.
    _time = 0.0f;
    if (state != FRIGHTENED) {
        animator->audioController->PlaySFXScared();
        ChangeState(FRIGHTENED);
    }
    return true;
}

// With half-extents of 0.5 by 1, a heroine 0.3 across and 1.5 up counts, and one 0.6 across does
// not. Decide answers with ANGRY, in which Steer stops the minion.
bool BigMinion::IsPlayerAboveOrBelow() const {
    const Rect bounds = cc->Bounds();
    const Vec2 away = glm::abs(LevelEditor::instance->player->Position() - bounds.Center());
    return away.x < bounds.Extents().x && away.y > bounds.Extents().y;
}

void BigMinion::Attack() {
    PlayerController& player = *LevelEditor::instance->player;
    if (!_attacked && !player.IsDead()) player.DeadByAggro(Position());
    // With attackTime at 3, _attacked is set after 3 seconds, which makes FixedUpdate hold the
    // body still, and the scream follows at 4.
    if (Elapsed(attackTime)) _attacked = true;
    if (_time >= attackTime + kStandAfterAttack) Begin(SCREAM);
}

void BigMinion::Pursue() {
    const float distance = Length(ToPlayer());
    const float across = std::abs(ToPlayer().x);
    if (!_hitedPlayer || distance > detectionRadius) {
        // Only hidden or distant frames are counted, and seeing her again does not clear the sum:
        // 1 second lost now and 0.5 later end the chase.
        if (Elapsed(kLosingTime)) ChangeState(SARCHING);
    } else if (distance <= attackRange && _attacked) {
        ChangeState(SARCHING);
    } else if (distance <= attackRange) {
        Begin(ATTACKING);
        if (animator->currentState != BigMinionAnimationState::ATTACK) animator->audioController->PlaySFXAttack();
    } else if (state == CHASING) {
        if (across < 0.5f * attackRange || SeesLight()) ChangeState(ANGRY);
    } else if (distance < detectionRadius && across > 0.5f * attackRange) {
        UpdateLightSides();
        // Having forgotten her, it will scream again before it runs.
        if (!SeesLight()) _sawPlayer = false;
    }
}

void BigMinion::Search() {
    if (_hitedPlayer) {
        Begin(CHASING);
        return;
    }
    // The ray points at the heroine and she was not what it hit, so this measures the obstacle
    // between them: with a half-width of 0.5, one nearer than 1.1.
    const bool atDeadEnd = _hitPlayer && _hitPlayer.distance < cc->Bounds().Extents().x + kDeadEndGap;
    if (atDeadEnd || Elapsed(searchMoveTime)) Begin(IDLE);
}

void BigMinion::UpdateLightSides() {
    const float side = ToPlayer().x;
    // Only the flag on her side changes. With her at -2 and a light at -1 from the minion the
    // product is 2, so the left flag is set; a light at 1 gives -2 and leaves it.
    bool& lightOnHerSide = side < 0.0f ? _thereAreLightOnLeft : _thereAreLightOnRight;
    const SceneObject* light = lightDetection->GetLightSource();
    if (!lightDetection->IsEnabled()) {
        lightOnHerSide = false;
    } else if (light && (light->Position().x - Position().x) * side > 0.0f) {
        lightOnHerSide = true;
    }
}

// Calling this advances the timer, so a path through a frame may call it once at most; Attack
// reads _time directly for its second limit.
bool BigMinion::Elapsed(float duration) {
    _time += Time::Delta();
    return _time >= duration;
}

void BigMinion::Begin(BigMinionState next) {
    _time = 0.0f;
    ChangeState(next);
}
