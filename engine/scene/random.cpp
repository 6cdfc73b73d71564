/*
 * Draws random numbers by stepping a 64-bit state and mixing its bits, so equal states give equal
 * sequences. The Random functions share the world's one stream, where each draw shifts those that
 * follow.
 */
#include "engine/scene/random.h"

#include "engine/scene/world.h"

uint64_t RandomStream::Next() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15u;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9u;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebu;
    return bits ^ (bits >> 31);
}

float RandomStream::Unit() { return static_cast<float>(Next() >> 40) / 16777216.0f; }

float RandomStream::Range(float min, float max) { return LerpUnclamped(min, max, Unit()); }

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since the distance between two ints can overflow an int. `max` itself is
    // never drawn.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Unit() { return World::Get().GetRandom().Unit(); }
float Random::Range(float min, float max) { return World::Get().GetRandom().Range(min, max); }
int Random::Range(int min, int max) { return World::Get().GetRandom().Range(min, max); }

Vec2 Random::InUnitCircle() {
    // The root spreads points evenly by area: a quarter of them fall within radius 0.5.
    const float radius = std::sqrt(Unit());
    return Rotated({radius, 0.0f}, Range(0.0f, 360.0f));
}
