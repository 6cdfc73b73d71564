/*
 * Steers a spirit and keeps its look in step with its state. Each update either travels towards
 * `positionTarget`, hovers around it or, with no target, only eases the animation to rest.
 * SetState switches the particles and drops the target on FREE; the trigger handler moves the
 * spirit between FREE and WITH_PLAYER through the player's SpiritsManager. Routines handle what
 * takes time, the fade-in and the push away from a barrier, and are stopped wherever they would
 * overwrite a newer state. Initialize must come before a reset or a colour change, since both use
 * the values it records.
 */
#include "game/puzzles/spirits/spirit.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/audio/play_audio_emitter.h"
#include "game/core/framework/level_editor.h"
#include "game/core/framework/tags.h"
#include "game/puzzles/spirits/spirit_particle_life.h"
#include "game/puzzles/spirits/spirits_manager.h"

REGISTER_COMPONENT(Spirit);

using enum SpiritState;

namespace {

/// Nearer to its target than this, it hovers.
constexpr Vec2 kHoverRange{0.01f, 0.1f};
constexpr float kFullSpeedDistance = 2.0f;
constexpr float kPushBackTime = 0.5f;
constexpr std::string_view kMovement = "Movement";

/// Towards a point `distance` away, and the faster the farther it is.
float Approach(float distance, float slowest, float fullSpeed) {
    // Unclamped, so it goes on rising past 2 units: with 15 as full speed, 1 unit away gives about
    // 7.5, 2 units 15 and 4 units about 30.
    const float speed = LerpUnclamped(slowest, fullSpeed, std::abs(distance) / kFullSpeedDistance);
    return distance > 0.0f ? speed : -speed;
}

}  // namespace

void Spirit::Describe(Schema<Spirit>& schema) {
    schema.Field("_spiritType", &Spirit::_spiritType);
    schema.Field("_spiritState", &Spirit::_spiritState);
    schema.Field("positionTarget", &Spirit::positionTarget);
    schema.Field("spriteRenderer", &Spirit::spriteRenderer).Required();
    schema.Field("spriteTransform", &Spirit::spriteTransform).Required();
    schema.Field("spriteSpirit", &Spirit::spriteSpirit).Required();
    schema.Field("particlesSpirit", &Spirit::particlesSpirit).Required();
    schema.Field("animatorSpirit", &Spirit::animatorSpirit).Required();
    schema.Field("spiritParticleLife", &Spirit::spiritParticleLife).Required();
    schema.Field("light2D", &Spirit::light2D);
    schema.Field("sfx", &Spirit::sfx);
    schema.Field("_activeColor", &Spirit::_activeColor);
    schema.Field("_desactiveColor", &Spirit::_desactiveColor);
    schema.Field("_timeToAppearSpirit", &Spirit::_timeToAppearSpirit);
    schema.Field("_timeFromZeroToMax", &Spirit::_timeFromZeroToMax);
    schema.Field("_maxVelocity", &Spirit::_maxVelocity);
    schema.Field("_maxVelocityX", &Spirit::_maxVelocityX);
    schema.Field("_maxVelocityY", &Spirit::_maxVelocityY);
    schema.Status("desactivated", &Spirit::desactivated);
    schema.Operation("ResetObject", &Spirit::ResetObject);
    schema.Operation("SetState", &Spirit::SetState);
    schema.Operation("StartFree", &Spirit::StartFree);
    schema.Operation("AddSpiritToPlayer", &Spirit::AddSpiritToPlayer);
    schema.Operation("SetColor", &Spirit::SetColor);
    schema.Operation("SetSpiritColor", &Spirit::SetSpiritColor);
    schema.Operation("AppearSpirit", &Spirit::AppearSpirit);
    schema.Operation("StopParticles", &Spirit::StopParticles);
    schema.Operation("PlayAudio", &Spirit::PlayAudio);
    schema.Operation("MoveTo", &Spirit::MoveTo);
    schema.Operation("SetMaxSpeed", &Spirit::SetMaxSpeed);
    schema.Operation("ChangeMaxVelocity", &Spirit::ChangeMaxVelocity);
}

void Spirit::Initialize() {
    // The guard keeps a later call, such as Awake's own, from recording a state or colour that has
    // already changed as the original.
    if (std::exchange(_initialized, true)) return;
    originalSpiritState = _spiritState;
    SetInitialVariables();
    if (light2D) _initialLightIntence = light2D->intensity;
    if (_spiritState == WITH_OBJECT) ShowAwake(false);
}

void Spirit::SetInitialVariables() {
    _originalColor = spriteRenderer->color;
    _initialTarget = positionTarget;
}

void Spirit::ResetObject() {
    // First of all, or a running fade or push would go on writing over the restored values.
    StopAllRoutines();
    _spiritState = originalSpiritState;
    positionTarget = _initialTarget;
    spriteRenderer->color = _originalColor;
    PlaceAt(Position());
    ShowAwake(_spiritState != WITH_OBJECT);
}

SpiritParticleLife& Spirit::GetSpiritParticleLife() const { return *spiritParticleLife; }

void Spirit::SetState(SpiritState state) {
    _spiritState = state;
    if (state == WITH_OBJECT) {
        StopParticles();
        return;
    }
    if (state == FREE) {
        // Brings the visible part back to the object's own position before the target is dropped.
        PlaceAt(Position());
        positionTarget = nullptr;
    }
    PlayParticles();
}

void Spirit::StartFree() {
    // The fade writes the inner colour every frame, and would undo the full colour set next.
    _appearSpiritCoroutine.Stop();
    SetSpiritColor(1.0f);
    SetState(FREE);
}

void Spirit::AddSpiritToPlayer() {
    // Otherwise the push from the barrier would go on moving it while it follows the train.
    __toFreeWithBarrier.Stop();
    SpiritsManager::OfPlayer().GetFreeSpirit(*this);
    PlayAudio(SpiritSFX::GET);
}

void Spirit::OnTriggerEnter(Collider& other) {
    if (!LevelEditor::IsPlaying()) return;
    // While the push lasts, touching the player doesn't collect it, so it can't be taken back at
    // once.
    if (other.HasTag(tags::Player) && _spiritState == FREE && !__toFreeWithBarrier.IsRunning()) {
        AddSpiritToPlayer();
    } else if (other.HasTag(tags::SpiritBarrier) && _spiritState == WITH_PLAYER) {
        // FREE clears the target, so Update doesn't pull the spirit back to the train while the
        // routine pushes it.
        SetState(FREE);
        SpiritsManager::OfPlayer().RemoveSpirit(*this);
        PlayAudio(SpiritSFX::BARRIER);
        Restart(__toFreeWithBarrier, ToFreeWithBarrier(other.Position().x <= Position().x, &other.Object()));
    }
}

Routine Spirit::ToFreeWithBarrier(bool rightwards, Ref<SceneObject> barrier) {
    // The goal lies 1 to 2 units from the barrier, on the side the spirit is already on. With the
    // barrier at 10 and the spirit at 10.5, an offset of 1.5 makes it head for 11.5.
    const float offset = Random::Range(1.0f, 2.0f) * (rightwards ? 1.0f : -1.0f);
    for (float time = 0.0f; time < kPushBackTime; time += Time::Delta()) {
        const float velocity = TravelVelocityX(barrier->Position().x + offset - Position().x);
        PlaceAt(Position() + kRight * velocity * Time::Delta());
        RestartHover(-1.0f);
        co_await NextFrame();
    }
}

void Spirit::SetColor(Color color) {
    spriteRenderer->color = color;
    if (!light2D) return;
    light2D->color = color;
    // An alpha of 0.5 gives half the recorded intensity. Before Initialize that record is 0, and
    // the light would go dark.
    light2D->intensity = Lerp(0.0f, _initialLightIntence, color.a);
}

void Spirit::SetSpiritColor(float alpha) { spriteSpirit->color = Lerp(_desactiveColor, _activeColor, alpha); }

void Spirit::AppearSpirit() { Restart(_appearSpiritCoroutine, AppearSpiritAnim()); }

Routine Spirit::AppearSpiritAnim() {
    PlayParticles();
    co_await Over(_timeToAppearSpirit, [this](float t) {
        SetColor(Lerp(WithAlpha(_originalColor, 0.0f), _originalColor, t));
        SetSpiritColor(t);
    });
}

void Spirit::ShowAwake(bool awake) {
    SetSpiritColor(awake ? 1.0f : 0.0f);
    if (awake) {
        PlayParticles();
    } else {
        StopParticles();
    }
}

void Spirit::PlayParticles() {
    // Asked first, so that a system already playing isn't started again.
    if (!particlesSpirit->IsPlaying()) particlesSpirit->Play();
    spiritParticleLife->PlayParticles(/*withHalo=*/true);
}

void Spirit::StopParticles() {
    particlesSpirit->Stop();
    spiritParticleLife->StopParticles(/*withHalo=*/true);
}

void Spirit::PlayAudio(SpiritSFX sound) {
    // The enum's order is the index into the sound list, so reordering SpiritSFX changes which
    // sound plays.
    if (sfx) sfx->PlayAudio(static_cast<int>(sound));
}

void Spirit::MoveTo(const SceneObject& place) { PlaceAt(place.Position()); }

void Spirit::PlaceAt(Vec2 position) {
    Object().SetPosition(position);
    spriteTransform->SetPosition(position);
}

void Spirit::SetMaxSpeed(float x, float y) {
    _maxVelocityX = x;
    _maxVelocityY = y;
}

void Spirit::Update() {
    // The hover counts frames, and would drift away for as long as time stands still.
    if (Time::Delta() == 0.0f) return;
    if (!positionTarget) {
        SmoothMovementTo(0.0f);
        return;
    }
    const Vec2 toTarget = positionTarget->Position() - Position();
    // One axis out of range is enough to travel. Hovering stays within the range on y, as its
    // turns lie at most 0.05 from the target and the limit is 0.1.
    if (std::abs(toTarget.x) > kHoverRange.x || std::abs(toTarget.y) > kHoverRange.y) {
        Travel(toTarget);
    } else {
        Hover(positionTarget->Position());
    }
}

float Spirit::TravelVelocityX(float distance) const { return Approach(distance, _maxVelocity, _maxVelocityX); }

void Spirit::Travel(Vec2 toTarget) {
    // The vertical speed has a floor 50 times higher, 0.02 units a second by default.
    const Vec2 velocity{TravelVelocityX(toTarget.x), Approach(toTarget.y, _maxVelocity * 50.0f, _maxVelocityY)};
    PlaceAt(Position() + velocity * Time::Delta());
    RestartHover(velocity.y > 0.0f ? 1.0f : -1.0f);
    // Reaches 1 at 80% of full speed: 12 of 15 gives 1, and 15 gives 1.25. The check avoids
    // dividing by zero.
    SmoothMovementTo(_maxVelocityX > 0.0f ? velocity.x / (_maxVelocityX * 0.8f) : 0.0f);
    if (!spiritParticleLife->isMoving()) spiritParticleLife->Moving();
}

// The tiny height is positive, so Hover first aims upwards. Arriving from below, the spirit keeps
// rising; arriving from above, its step starts negative and takes about 2.4 seconds to swing from
// -0.0004 to 0.0004 at the default rate.
void Spirit::RestartHover(float direction) {
    __hightToGo = 0.00001f;
    __velocity = {0.0f, direction * _maxVelocity};
}

void Spirit::Hover(Vec2 target) {
    if (spiritParticleLife->isMoving()) spiritParticleLife->Stopped();

    const float rate = Time::Delta() / _timeFromZeroToMax;
    const float direction = Sign(__hightToGo);
    float& step = __velocity.y;
    step = MoveTowards(step, direction * _maxVelocity, rate);

    const Vec2 position = Position();
    // Multiplying by the direction lets one test serve both ways: at a height of 0.03, 0.04 above
    // the target is past the turn, and so is 0.04 below it at a height of -0.03.
    const bool pastTheTurn = (position.y - target.y - __hightToGo) * direction > 0.0f;
    if (pastTheTurn) {
        step = MoveTowards(step, 0.0f, rate);
        // Only the goal flips here. The step keeps its sign and is eased round over the next
        // frames, which rounds off the turn.
        if (std::abs(step) < 0.01f) __hightToGo = -direction * Random::Range(0.02f, 0.05f);
    }
    // The step is already in units a frame, so it isn't multiplied by the frame time.
    Object().SetPosition({SmoothDamp(position.x, target.x, __velocity.x, 0.5f, Time::Delta()), position.y + step});
}

// `_refFloat` carries the smoothing velocity from one frame to the next, so this must run at most
// once a frame.
void Spirit::SmoothMovementTo(float value) {
    const float current = animatorSpirit->GetFloat(kMovement);
    animatorSpirit->SetFloat(kMovement, SmoothDamp(current, value, _refFloat, 0.05f, Time::Delta()));
}
