/*
 * Finds out what the heroine stands on and steadies her speed to suit it.
 * UpdateGroundDetectionAndGravity() clears and sets isGrounded and onSlider; SlopeAndSliderCheck()
 * relies on that onSlider, then probes for slopes and picks the state. A moving platform is
 * remembered in platformBody and forgotten after a short delay. The last routines lead her onto a
 * slider and off it again.
 */
#include "game/core/framework/tags.h"
#include "game/heroine/player_controller.h"
#include "game/heroine/states/falling_state.h"
#include "game/heroine/states/ground_move_state.h"
#include "game/heroine/states/slide_state.h"
#include "game/heroine/states/slope_move_state.h"

namespace {

constexpr float kProbeDepth = 0.01f;
/// Her feet may be this far under a one-way platform's top and still stand on it.
constexpr float kOneWayTolerance = 0.1f;
constexpr float kPlatformReleaseTime = 0.2f;
constexpr float kFlattestSlope = 5.0f;
constexpr float kSteepestSlope = 85.0f;

// The downward speeds that keep her pressed to level ground, and to a slope.
constexpr float kGroundStick = -1.0f;
constexpr float kSlopeStick = -9.0f;

constexpr std::pair<std::string_view, GroundType> kSurfaces[] = {
    {"Concrete", GroundType::CONCRETO}, {"Metal", GroundType::METAL},   {"Wood", GroundType::WOOD},
    {"Grass", GroundType::GRASS},       {"Astral", GroundType::ASTRAL}, {"Zizare", GroundType::ZIZARE},
    {"Sand", GroundType::SAND},         {"Stone", GroundType::CONCRETO}};

bool IsSlider(const RaycastHit& hit) { return hit.collider->HasTag(tags::Slider); }

}  // namespace

bool PlayerController::UpdateGroundDetectionAndGravity(bool applyGravity) {
    const Rect bounds = Bounds();
    const Vec2 extents = bounds.Extents();
    isGrounded = onSlider = false;
    if (GetWithInPlatform()) _waitToSetPlatformCoroutine = StartRoutine(WaitToSetPlatform());

    // A level line under the middle half of her width.
    RaycastHit buffer[5];
    // With a half width of 0.4 the line starts 0.2 left of her centre and runs 0.4 to the right,
    // just below her feet.
    const Vec2 start{bounds.Center().x - 0.5f * extents.x, bounds.min.y - kProbeDepth};
    if (StandOnAny(RaycastNotAlloc(start, kRight, buffer, extents.x, whatIsGround))) return true;

    // One foot on an edge is enough to keep standing, but a landing takes both.
    const auto beside = [&](float side) {
        return Raycast({side * 1.025f * extents.x, 0.0f}, -Object().Up(), 1.05f * extents.y, whatIsGround);
    };
    if (IsIn<GroundMoveState>() || IsIn<SlopeMoveState>()) {
        isGrounded = beside(1.0f) || beside(-1.0f);
    } else if (IsIn<FallingState>()) {
        const RaycastHit right = beside(1.0f);
        const RaycastHit left = beside(-1.0f);
        // While a platform is still remembered, the side probes alone do not count as a landing.
        isGrounded = right && left && !platformBody;
        if (right && left && platformBody && IsPassingUpThrough(*right.collider) &&
            IsPassingUpThrough(*left.collider)) {
            return false;
        }
    }
    if (!isGrounded && applyGravity) ApplyGravity();
    return isGrounded;
}

// Takes the first collider that can carry her. A slider counts only if every hit is a slider, so
// where it meets ordinary ground she stands on the ground. On a slider this returns true while
// isGrounded stays false.
bool PlayerController::StandOnAny(Physics::Hits hits) {
    for (const RaycastHit& hit : hits) {
        Collider& ground = *hit.collider;
        ChangeGroundType(ground);
        if (IsPassingUpThrough(ground)) continue;
        if (IsSlider(hit)) {
            onSlider = std::all_of(hits.begin(), hits.end(), IsSlider);
            if (onSlider) return true;
        } else if (!ground.IsTrigger()) {
            StandOn(ground);
            return true;
        }
    }
    return false;
}

void PlayerController::StandOn(Collider& ground) {
    isGrounded = true;
    if (ground.HasTag(tags::Platform)) {
        SetPlatform(ground);
        // Cancels the release that this same update may have started, so the platform is kept
        // while she stands on it.
        _waitToSetPlatformCoroutine.Stop();
    }
    if (rb->Velocity().y < 0.0f) rb->SetVelocityY(kGroundStick);
    // Comes second so that on a slope -9 replaces the -1 just set. isOnSlope is what the last
    // SlopeCheck() left.
    if (isOnSlope) rb->SetVelocityY(kSlopeStick);
}

bool PlayerController::IsPassingUpThrough(Collider& platform) const {
    // With the platform's top at 2.0, feet at 1.85 are still passing through, and feet at 1.95
    // stand on it.
    return platform.IsOneWay() && !platform.IsTrigger() && Bounds().min.y < platform.Bounds().max.y - kOneWayTolerance;
}

void PlayerController::SetPlatform(Collider& platform) { platformBody = platform.Body(); }

Routine PlayerController::WaitToSetPlatform() {
    co_await Seconds(kPlatformReleaseTime);
    platformBody = nullptr;
}

// The velocity a platform lends her. One moving at (2, -1) gives (1.96, -1) while she is within
// it; one rising at (2, 1) gives (1.96, 0), as the upward part is left out.
Vec2 PlayerController::PlatformCarry() const {
    if (!platformBody) return Vec2(0.0f);
    const Vec2 velocity = platformBody->Velocity();
    return {0.98f * velocity.x, velocity.y < 0.0f && GetWithInPlatform() ? velocity.y : 0.0f};
}

// Adds no pull of its own, only a limit on the fall: with yDownLimit at 10, a speed of -14 becomes
// -10.
void PlayerController::ApplyGravity() { rb->SetVelocityY(std::max(rb->Velocity().y, -yDownLimit)); }

// A material whose name is not in the table leaves the last surface in place.
void PlayerController::ChangeGroundType(const Collider& ground) {
    if (!ground.Material()) onThisGround = GroundType::CONCRETO;
    for (const auto& [material, surface] : kSurfaces) {
        if (ground.Material().Name() == material) onThisGround = surface;
    }
}

bool PlayerController::SlopeAndSliderCheck() {
    isOnSlope = false;
    SlopeCheck();
    if (onSlider) {
        GoTo<SlideState>();
        return true;
    }
    if (!isOnSlope) return false;
    GoTo<SlopeMoveState>();
    return canWalkOnSlope;
}

// Probes one side, then the other, then the middle, and stops at the first side or the middle that
// settles it. The second side cannot settle it alone: if the first side sees nearly level ground,
// she is stepping off the slope and the middle is not asked.
void PlayerController::SlopeCheck() {
    const Vec2 extents = Bounds().Extents();
    const auto down = [&](float side, float beyondFeet) {
        return Raycast({side * 0.5f * extents.x, 0.0f}, -Object().Up(), extents.y + beyondFeet, whatIsGround);
    };

    const RaycastHit front = down(1.0f, slopeCheckDistance);
    if (SlopeInternalCheck(front)) return;
    const bool steppingOffSlope = SlopeInternalCheck(down(-1.0f, slopeCheckDistance)) && front && front.normal.y > 0.9f;
    if (!steppingOffSlope && SlopeInternalCheck(down(0.0f, groundCheckDistance))) return;
    // The second probe may have set both values on its way here, so they are cleared again.
    slopeSideAngle = 0.0f;
    isOnSlope = false;
}

bool PlayerController::SlopeInternalCheck(const RaycastHit& hit) {
    if (!hit) return false;
    slopeSideAngle = Angle(hit.normal, kUp);
    // Both ends of the range count: 30 degrees is a slope, 3 is level ground and 88 is a wall. A
    // slider is not a slope, yet it passes the next test so that its direction is recorded.
    isOnSlope = canWalkOnSlope = !onSlider && slopeSideAngle >= kFlattestSlope && slopeSideAngle <= kSteepestSlope;
    if (!onSlider && !isOnSlope) return false;

    slopeNormalPerp = Normalized(Perpendicular(hit.normal));
    if (onSlider) {
        slider = hit.collider->Get<Objects>();
    } else {
        ChangeGroundType(*hit.collider);
        slopeNormal = hit.normal;
    }
    return true;
}

void PlayerController::StartSlideExit() {
    exitingSlider = true;
    StartRoutine(BlockSliderCoroutine());
}

Routine PlayerController::BlockSliderCoroutine() {
    const Vec2 start = rb->Velocity();
    // The faster she leaves, the longer this lasts: with a wait of 0.5 and a decrease of 10, a
    // speed of 2.5 is half of 5 and gives 0.25 seconds.
    const float duration = _waitBlockSlider * Progress(Length(start), _decreaseBlockSliderVelocity * _waitBlockSlider);
    if (!isGrounded) GoTo<FallingState>();

    co_await Over(duration, [&](float t) {
        rb->SetMaterial(noFriction);
        // Eases only the sideways speed, down to a fifth: 5 becomes 1. The vertical speed is not
        // touched.
        rb->SetVelocityX(Lerp(start.x, 0.2f * start.x, t));
    });
    if (isGrounded) Request(StateAnimation::IDLE);
    slider = nullptr;
    exitingSlider = false;
}

Routine PlayerController::GoingToSlider() {
    _goingToSlider = true;
    FlipX(slopeNormalPerp.y < 0.0f);
    Request(StateAnimation::SLIDER);
    co_await Seconds(0.1f);
    // FlipX() ignores a request while another turn is playing, so the first may have been lost.
    FlipX(slopeNormalPerp.y < 0.0f);
    _goingToSlider = false;
}
