/*
 * Watches a body fall, and plays sound, particles and a camera shake when it lands hard enough on
 * ground. Update remembers the falling speed and starts the fall sound, and the collision callback
 * uses that speed and then resets it. Along the way, it records on the piece what kind of ground
 * lies beneath it.
 */
#include "game/puzzles/scenery/landing_objects_sound.h"

#include "engine/audio/sound_emitter.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "game/camera/shake_cam_in_animation.h"
#include "game/core/framework/level_editor.h"
#include "game/core/framework/objects.h"
#include "game/heroine/player_controller.h"

REGISTER_COMPONENT(LandingObjectsSound);

namespace {

constexpr float kProbeLength = 0.05f;
constexpr float kFallingSpeed = 0.1f;
constexpr float kAudibleLanding = 2.0f;

}  // namespace

void LandingObjectsSound::Describe(Schema<LandingObjectsSound>& schema) {
    schema.Field("rb2D", &LandingObjectsSound::rb2D).Required();
    schema.Field("thisObjects", &LandingObjectsSound::thisObjects).Required();
    schema.Field("sfx_Landing", &LandingObjectsSound::sfx_Landing).Required();
    schema.Field("sfx_Fall", &LandingObjectsSound::sfx_Fall);
    schema.Field("particle_Landing", &LandingObjectsSound::particle_Landing);
    schema.Field("shakeCam", &LandingObjectsSound::shakeCam);
    schema.Field("velocityMaxParameter", &LandingObjectsSound::velocityMaxParameter);
}

// _probedAt starts empty, which differs from any position, so the first frame always probes.
void LandingObjectsSound::Update() {
    // Only what moves can come to lie on other ground.
    if (std::exchange(_probedAt, Position()) != Position()) ProbeGround();

    if (rb2D->Velocity().y >= -kFallingSpeed) return;
    // Remembered here because the body may already have been stopped by the time the collision is
    // reported.
    _lastYVelocity = rb2D->Velocity().y;
    // The flag lets the sound start once per fall, and stays up until a landing clears it.
    if (sfx_Fall && !std::exchange(_playerFall, true)) sfx_Fall->Play();
}

void LandingObjectsSound::ProbeGround() {
    // Starts a little below the collider, so that the ray does not begin inside the piece itself.
    // With a half height of 0.5, it covers the stretch from 0.55 to 0.6 below the centre.
    const Vec2 origin = Position() + kDown * (thisObjects->coll2D->Bounds().Extents().y + kProbeLength);
    const RaycastHit hit = Physics::Raycast(origin, kDown, kProbeLength, LevelEditor::instance->player->whatIsGround);
    // With nothing in reach, as in mid-air, the last known ground type stays.
    if (hit)
        thisObjects->onThisGround =
            hit.collider->Material().Name() == "Metal" ? GroundType::METAL : GroundType::CONCRETO;
}

void LandingObjectsSound::OnCollisionEnter(const Collision& collision) {
    const bool onGround = LevelEditor::instance->player->whatIsGround.Has(collision.collider.Object().Layer());
    // A landing at a speed of 2 or less is ignored, and so is a further contact while the landing
    // sound still plays.
    if (!onGround || _lastYVelocity >= -kAudibleLanding || sfx_Landing->IsPlaying()) return;

    if (!sfx_Landing->Parameters().empty()) {
        sfx_Landing->SetParameter(0, Progress(kAudibleLanding - _lastYVelocity, velocityMaxParameter));
    }
    sfx_Landing->Play();
    if (particle_Landing) particle_Landing->Play();
    if (shakeCam) shakeCam->ShakeCam();
    // Without this, a later touch on the ground would count as another hard landing at the old
    // speed.
    _lastYVelocity = 0.0f;
    _playerFall = false;
}
