/*
 * Simulates and draws a cloud of particles. Advance cuts the time into short steps, and each Step
 * moves the living, removes the dead and then emits, with bursts through Emit and the steady flow
 * through EmitOver, both ending in Spawn. Time too long ago to matter goes to Skip instead. The
 * emission state, the cycle's time and the emitter's last origin carry over between calls, so
 * Start has to come before particles flow.
 */
#include "engine/render/particle_cloud.h"

#include "engine/assets/sprite.h"

namespace {

constexpr float kGravity = -9.81f;
constexpr float kLongestStep = 0.05f;
// Keeps the cycle above zero, since it is the divisor in fmod.
constexpr float kShortestCycle = 0.01f;
/// An emitter that gets farther than this in one step was put there, and leaves no trail.
constexpr float kLongestTrailStep = 1.0f;

// Reads keys spaced evenly over 0 to 1. With three keys, 0.75 is place 1.5, halfway between the
// second and the third. No keys give 1, which changes nothing it multiplies.
template <class T>
T Sample(const std::vector<T>& keys, float t) {
    if (keys.empty()) return T(1.0f);
    const float place = Clamp01(t) * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - static_cast<float>(index));
}

float LargestSizeFactor(const ParticleSettings& settings) {
    const std::vector<float>& sizes = settings.sizeOverLifetime;
    return sizes.empty() ? 1.0f : *std::max_element(sizes.begin(), sizes.end());
}

const Texture& SoftDot() {
    static constexpr int kSide = 64;
    static const auto dot = [] {
        auto texture = std::make_unique<Texture>(kSide, kSide);
        const std::span<uint8_t> bytes = texture->EditPixels();
        for (int i = 0; i < kSide * kSide; ++i) {
            const float distance = Length(Vec2(i % kSide, i / kSide) / (kSide - 1.0f) * 2.0f - 1.0f);
            const float coverage = std::pow(SmoothStep(1.0f - distance), 1.5f);
            // The same value in all four channels, so colour fades together with alpha.
            std::fill_n(&bytes[i * 4], 4, static_cast<uint8_t>(std::lround(coverage * 255.0f)));
        }
        return texture;
    }();
    return *dot;
}

}  // namespace

// Estimates how far from the emitter a particle can show, by adding up the worst case of each
// cause as if all pulled the same way.
float ParticleSettings::Reach() const {
    const float life = startLifetime.Reach();
    const float place = shape == ParticleShape::Box ? Length(boxSize) * 0.5f : std::abs(radius);
    // Under drag, a throw covers at most speed divided by drag: with drag 2 and a life of 5, half
    // a second's worth of the starting speed.
    const float thrown = startSpeed.Reach() * (drag > 0.0f ? std::min(life, 1.0f / drag) : life);
    const float carried = (std::max(velocityX.Reach(), velocityY.Reach()) + wander) * life;
    // Without drag this is half of g times life squared. With drag, the fall is held to its final
    // speed, g divided by drag, for the whole life.
    const float fallen =
        std::abs(gravity * kGravity) * life * (drag > 0.0f ? std::min(life * 0.5f, 1.0f / drag) : life * 0.5f);
    return place + thrown + carried + fallen + startSize.Reach() * LargestSizeFactor(*this);
}

void ParticleCloud::Start(const ParticleSettings& settings, const Affine& emitter) {
    _isEmitting = true;
    _cycleTime = 0.0f;
    // Otherwise the first births would be strung out from wherever the emitter was before.
    _lastOrigin = emitter.origin;
    Emit(settings, emitter, settings.burst);
}

void ParticleCloud::Emit(const ParticleSettings& settings, const Affine& emitter, int count) {
    // Capped first, so that a huge count does not loop over births that Spawn would refuse.
    for (int i = std::min(count, settings.maxParticles); i > 0; --i) Spawn(settings, emitter, 0.0f);
}

void ParticleCloud::Advance(const ParticleSettings& settings, const Affine& emitter, double seconds) {
    if (seconds > kLongestStep || Distance(_lastOrigin, emitter.origin) > kLongestTrailStep) {
        _lastOrigin = emitter.origin;
    }
    // The longest life plus one step. If that life is 2 and 60 seconds have passed, 57.95 are
    // skipped and 2.05 simulated.
    const double remembered = settings.startLifetime.Reach() + kLongestStep;
    if (seconds > remembered) Skip(settings, seconds - remembered);

    const auto simulated = static_cast<float>(std::min(seconds, remembered));
    // Equal steps, none above the limit: 0.12 seconds become three of 0.04. Zero seconds make no
    // steps, so the division in the loop is not reached.
    const int steps = static_cast<int>(std::ceil(simulated / kLongestStep));
    for (int i = 0; i < steps && (_isEmitting || !_particles.empty()); ++i) {
        Step(settings, emitter, simulated / static_cast<float>(steps));
    }
}

// Time so long ago that nothing born in it is still alive.
void ParticleCloud::Skip(const ParticleSettings& settings, double seconds) {
    // Only ages move on, not positions: what was alive dies in the steps that follow.
    for (Particle& particle : _particles) particle.age += static_cast<float>(seconds);
    const double cycle = std::max(settings.duration, kShortestCycle);
    if (!settings.loop && _cycleTime + seconds >= cycle) _isEmitting = false;
    // Keeps the place within the cycle, so later bursts still fall on time. Those in the skipped
    // time are left out.
    _cycleTime = static_cast<float>(std::fmod(_cycleTime + seconds, cycle));
}

void ParticleCloud::Step(const ParticleSettings& settings, const Affine& emitter, float seconds) {
    // The living move before any births, as Spawn already moves a newborn by its own age.
    for (Particle& particle : _particles) Move(particle, settings, seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_isEmitting) return;

    const float cycle = std::max(settings.duration, kShortestCycle);
    // Without looping, emission ends with the cycle: at 0.98 of a cycle of 1, a step of 0.05 emits
    // for only 0.02.
    EmitOver(settings, emitter, settings.loop ? seconds : Clamp(cycle - _cycleTime, 0.0f, seconds));
    _lastOrigin = emitter.origin;
    _cycleTime += seconds;
    if (_cycleTime < cycle) return;
    // The overshoot counts towards the next cycle. A cycle shorter than a step still gives one
    // burst a step.
    _cycleTime = std::fmod(_cycleTime, cycle);
    _isEmitting = settings.loop;
    if (_isEmitting) Emit(settings, emitter, settings.burst);
}

// Births are spread over the step and along the emitter's way, so that a fast emitter draws a line and not beads.
void ParticleCloud::EmitOver(const ParticleSettings& settings, const Affine& emitter, float seconds) {
    // Fractions of a particle wait for later steps. At 30 a second, a step of 0.05 owes 1.5: one
    // is born and 0.5 is kept, so the next step bears two.
    _owed += Clamp(settings.emissionRate * seconds, 0.0f, static_cast<float>(settings.maxParticles));
    const int count = static_cast<int>(_owed);
    _owed -= static_cast<float>(count);
    for (int i = 1; i <= count; ++i) {
        // The last is born at the emitter's present place with age 0. Of two, the first is born
        // halfway along, already half a step old.
        const float share = static_cast<float>(i) / static_cast<float>(count);
        const Affine then{emitter.x, emitter.y, Lerp(_lastOrigin, emitter.origin, share)};
        Spawn(settings, then, (1.0f - share) * seconds);
    }
}

void ParticleCloud::Spawn(const ParticleSettings& settings, const Affine& emitter, float age) {
    if (Count() >= settings.maxParticles) return;
    const Vec2 place = BirthPlace(settings);
    const Vec2 aimed = Rotated(kRight, settings.direction + (Random() - 0.5f) * settings.spread);
    // A particle born exactly at the centre has no outward direction, so it takes the aimed one.
    const Vec2 heading = settings.radial && place != Vec2(0.0f) ? Normalized(place) : aimed;
    // In world space the emitter's transform is applied once, at birth. Otherwise particles stay
    // in the emitter's space and follow it when drawn.
    const Affine space = settings.worldSpace ? emitter : Affine{};

    // The members are filled in order, each drawing from the same random sequence, so a draw added
    // or moved changes all that come after it.
    Particle particle{
        .position = space.Point(place),
        .velocity = space.Vector(heading) * settings.startSpeed.At(Random()),
        .color = settings.startColor * Lerp(kWhite, settings.colorVariation, Random()),
        .lifetime = settings.startLifetime.At(Random()),
        .size = settings.startSize.At(Random()),
        .rotation = settings.startRotation.At(Random()),
        .spin = settings.spin.At(Random()),
        .lot = {Random(), Random()},
    };
    // Catches up with the part of the step since birth, and sets the motion that Draw reads, even
    // at age 0.
    Move(particle, settings, age);
    _particles.push_back(particle);
}

Vec2 ParticleCloud::BirthPlace(const ParticleSettings& settings) {
    if (settings.shape == ParticleShape::Box) return (Vec2{Random(), Random()} - 0.5f) * settings.boxSize;
    // The square root spreads births evenly over the disc: a quarter of them fall within half the
    // radius, which holds a quarter of the area.
    const float distance = settings.radius * (settings.shape == ParticleShape::Ring ? 1.0f : std::sqrt(Random()));
    return Rotated(kRight, Random() * 360.0f) * distance;
}

void ParticleCloud::Move(Particle& particle, const ParticleSettings& settings, float seconds) {
    particle.age += seconds;
    particle.velocity.y += settings.gravity * kGravity * seconds;
    // Dividing, unlike subtracting a share, cannot turn the velocity round, however strong the
    // drag or long the step.
    particle.velocity /= 1.0f + settings.drag * seconds;
    // Kept apart from the velocity, so that drift and wander do not build up from step to step.
    // The lot is fixed at birth, so a particle draws the same drift all its life.
    particle.motion =
        particle.velocity + Vec2(settings.velocityX.At(particle.lot.x), settings.velocityY.At(particle.lot.y));
    if (settings.wander != 0.0f) {
        // The lot sends each particle to its own stretch of the noise, so that neighbours do not
        // sway together.
        const Vec2 phase = particle.lot * 100.0f + particle.age * settings.wanderFrequency;
        particle.motion += (Vec2(SmoothNoise(phase.x), SmoothNoise(phase.y, 50.0f)) * 2.0f - 1.0f) * settings.wander;
    }
    particle.position += particle.motion * seconds;
    particle.rotation += particle.spin * seconds;
}

float ParticleCloud::Random() {
    // A counter whose bits are then mixed, so the same starting state gives the same sequence.
    _random += 0x9e3779b9u;
    uint32_t bits = (_random ^ _random >> 16) * 0x85ebca6bu;
    bits = (bits ^ bits >> 13) * 0xc2b2ae35u;
    // The top 24 bits fit a float exactly, so the result can be 0 but never 1.
    return static_cast<float>(bits >> 8) / static_cast<float>(1 << 24);
}

Rect ParticleCloud::Including(Rect bounds, const ParticleSettings& settings) const {
    const float growth = LargestSizeFactor(settings);
    for (const Particle& particle : _particles) {
        // The full size, where half would do for an upright square: turned, its corners reach
        // about 0.71 of its size.
        const float margin = particle.size * growth;
        bounds = bounds.Including(particle.position - margin).Including(particle.position + margin);
    }
    return bounds;
}

void ParticleCloud::Draw(DrawList& list, const ParticleSettings& settings, Color tint) const {
    const Affine space = list.transform;
    for (const Particle& particle : _particles) {
        const float life = Progress(particle.age, particle.lifetime);
        Color color = particle.color * tint * Sample(settings.colorOverLifetime, life);
        color.a *= Sample(settings.alphaOverLifetime, life);
        const float size = particle.size * Sample(settings.sizeOverLifetime, life);

        // A stretched particle points along its motion and ignores its rotation. One that hardly
        // moves has no direction to follow, so it uses the rotation.
        const bool isStretched = settings.stretch > 0.0f && Length(particle.motion) > 1e-4f;
        const Vec2 axis = isStretched ? Normalized(particle.motion) : Rotated(kRight, particle.rotation);
        // Size 0.1, moving at 3 with stretch 0.05, is drawn 0.25 long.
        const float length = size + Length(particle.motion) * settings.stretch;
        list.transform = space * Affine{axis * length, Perpendicular(axis) * size, particle.position};

        // The lot also picks the sprite, so a particle keeps it while the list is unchanged: 0.5
        // becomes 5000, which is entry 2 of three. A null entry draws nothing.
        if (settings.sprites.empty()) {
            list.AddRect(&SoftDot(), Rect::Around(Vec2(0.0f), Vec2(1.0f)), {Vec2(0.0f), Vec2(1.0f)}, color);
        } else if (const Sprite* sprite =
                       settings.sprites[static_cast<size_t>(particle.lot.x * 1e4f) % settings.sprites.size()]) {
            // Scaled to height 1 with its width in proportion, since the transform already carries
            // the size.
            list.AddStretched(*sprite, Rect::Around(Vec2(0.0f), sprite->size / sprite->size.y), color);
        }
    }
    // Put back for whatever is drawn into this list next.
    list.transform = space;
}
