#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/particle_settings.h"

/// The live particles of one emitter. It has its own random numbers, so that how often it is looked at cannot change
/// the rest of a run.
class ParticleCloud {
public:
    explicit ParticleCloud(uint32_t seed) : _random(seed) {}

    /// Starts a cycle of emission, with its burst.
    void Start(const ParticleSettings& settings, const Affine& emitter);
    void Stop() { _isEmitting = false; }
    void Clear() { _particles.clear(); }
    void Emit(const ParticleSettings& settings, const Affine& emitter, int count);
    /// However long `seconds` is, it costs no more than a particle's lifetime.
    void Advance(const ParticleSettings& settings, const Affine& emitter, double seconds);

    bool IsEmitting() const { return _isEmitting; }
    int Count() const { return static_cast<int>(_particles.size()); }
    /// `bounds` grown to hold every particle. Both are in the space the particles live in.
    Rect Including(Rect bounds, const ParticleSettings& settings) const;
    void Draw(DrawList& list, const ParticleSettings& settings, Color tint) const;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        /// All that moved it in the last step, per second.
        Vec2 motion;
        Color color;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        /// Its own two numbers from 0 to 1, which place it within the settings' ranges for life.
        Vec2 lot;
    };

    void Skip(const ParticleSettings& settings, double seconds);
    void Step(const ParticleSettings& settings, const Affine& emitter, float seconds);
    void EmitOver(const ParticleSettings& settings, const Affine& emitter, float seconds);
    void Spawn(const ParticleSettings& settings, const Affine& emitter, float age);
    static void Move(Particle& particle, const ParticleSettings& settings, float seconds);
    Vec2 BirthPlace(const ParticleSettings& settings);
    float Random();

    std::vector<Particle> _particles;
    uint32_t _random;
    bool _isEmitting = false;
    float _cycleTime = 0.0f;
    /// The fraction of a particle that the rate has earned so far.
    float _owed = 0.0f;
    Vec2 _lastOrigin{0.0f};
};
