/*
 * Simulates a particle cloud on demand: CatchUp advances it in one go from `_caughtUpTo` to the
 * render clock when the system is seen, queried or about to change. Starting, stopping, clearing
 * and emitting therefore catch up first, so that time already gone is played out under the state
 * it passed in. The system is its own settings object and hands itself to the cloud as such.
 */
#include "engine/render/particle_system.h"

#include "engine/assets/sprite.h"
#include "engine/render/render_system.h"

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Extends<Renderer>();
    schema.Field("playOnAwake", &ParticleSystem::playOnAwake);
    schema.Field("prewarm", &ParticleSystem::prewarm);
    schema.Field("duration", &ParticleSystem::duration);
    schema.Field("loop", &ParticleSystem::loop);
    schema.Field("emissionRate", &ParticleSystem::emissionRate);
    schema.Field("burst", &ParticleSystem::burst);
    schema.Field("maxParticles", &ParticleSystem::maxParticles);
    schema.Field("shape", &ParticleSystem::shape);
    schema.Field("radius", &ParticleSystem::radius);
    schema.Field("boxSize", &ParticleSystem::boxSize);
    schema.Field("direction", &ParticleSystem::direction);
    schema.Field("spread", &ParticleSystem::spread);
    schema.Field("radial", &ParticleSystem::radial);
    schema.Field("startLifetime", &ParticleSystem::startLifetime);
    schema.Field("startSpeed", &ParticleSystem::startSpeed);
    schema.Field("startSize", &ParticleSystem::startSize);
    schema.Field("startRotation", &ParticleSystem::startRotation);
    schema.Field("startColor", &ParticleSystem::startColor);
    schema.Field("colorVariation", &ParticleSystem::colorVariation);
    schema.Field("worldSpace", &ParticleSystem::worldSpace);
    schema.Field("velocityX", &ParticleSystem::velocityX);
    schema.Field("velocityY", &ParticleSystem::velocityY);
    schema.Field("gravity", &ParticleSystem::gravity);
    schema.Field("drag", &ParticleSystem::drag);
    schema.Field("spin", &ParticleSystem::spin);
    schema.Field("wander", &ParticleSystem::wander);
    schema.Field("wanderFrequency", &ParticleSystem::wanderFrequency);
    schema.Field("colorOverLifetime", &ParticleSystem::colorOverLifetime);
    schema.Field("alphaOverLifetime", &ParticleSystem::alphaOverLifetime);
    schema.Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
    schema.Field("sprites", &ParticleSystem::sprites);
    schema.Field("stretch", &ParticleSystem::stretch);
    // Reading a status can advance the simulation, since both getters may catch up.
    schema.Status("isPlaying", &ParticleSystem::IsPlaying);
    schema.Status("particleCount", &ParticleSystem::ParticleCount);
    schema.Operation("Play", &ParticleSystem::Play);
    schema.Operation("Stop", &ParticleSystem::Stop);
    schema.Operation("Clear", &ParticleSystem::Clear);
    schema.Operation("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->PlayAlone();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) {
        // Must come before the cloud stops, or the unseen time until now would pass without
        // emission.
        system->CatchUp();
        system->_cloud.Stop();
        system->_stopped = true;
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) {
        // Otherwise the time before the clearing would be simulated after it, and bring particles
        // back.
        system->CatchUp();
        system->_cloud.Clear();
    }
}

void ParticleSystem::Emit(int count) {
    if (!IsLive()) return;
    // Keeps the new particles from being aged by time that passed before their birth.
    CatchUp();
    _cloud.Emit(*this, Emitter(), count);
    InvalidateBounds();
}

bool ParticleSystem::IsPlaying() {
    // A stopped system, or a loop still emitting, is answered without simulating. Otherwise only
    // catching up can tell whether the last particle has died.
    if (_stopped || (loop && _cloud.IsEmitting())) return !_stopped;
    CatchUp();
    return _cloud.IsEmitting() || _cloud.Count() > 0;
}

int ParticleSystem::ParticleCount() {
    CatchUp();
    return _cloud.Count();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    _cloud = ParticleCloud(RenderSystem::Get().NextSeed());
    // Time spent disabled is never simulated.
    _caughtUpTo = RenderSystem::Get().Now();
    if (playOnAwake) PlayAlone();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    _cloud.Stop();
    _cloud.Clear();
    _stopped = true;
}

void ParticleSystem::PlayAlone() {
    if (!IsLive() || (loop && _cloud.IsEmitting())) return;
    CatchUp();
    _cloud.Start(*this, Emitter());
    _stopped = false;
    // Setting the clock back makes the next CatchUp simulate the longest lifetime at once: with
    // lifetimes of [1, 3] at time 10 the mark becomes 7. It has to follow the CatchUp above, which
    // sets the mark to now.
    if (prewarm && loop) _caughtUpTo -= startLifetime.Reach();
    InvalidateBounds();
}

void ParticleSystem::CatchUp() {
    if (!IsLive()) return;
    const double now = RenderSystem::Get().Now();
    // The mark moves even if there is nothing to simulate, so idle time is not charged to a later
    // start. A second call at the same time finds 0 and returns.
    const double behind = now - std::exchange(_caughtUpTo, now);
    if (behind <= 0.0 || (!_cloud.IsEmitting() && _cloud.Count() == 0)) return;
    _cloud.Advance(*this, Emitter(), behind);
    InvalidateBounds();
}

Affine ParticleSystem::Emitter() const {
    const Affine& place = Object().ToWorld();
    // Unit axes drop the scale but keep turn and mirroring: a scale of (-2, 3) leaves x as (-1, 0)
    // and y as (0, 1).
    return {Normalized(place.x), Normalized(place.y), place.origin};
}

Rect ParticleSystem::LocalBounds() const {
    const Vec2 origin = worldSpace ? Position() : Vec2(0.0f);
    // Reach covers particles not simulated yet; Including adds those left behind by an emitter
    // that has moved.
    return _cloud.Including(Rect{origin, origin}.Grown(Reach()), *this);
}

// Draws the cloud as it stands, because OnSeen does the catching up.
void ParticleSystem::Draw(DrawList& list) { _cloud.Draw(list, *this, color); }
