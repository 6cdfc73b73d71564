#pragma once

#include <vector>

#include "engine/scene/codec.h"

struct Sprite;

/// Each particle takes its own number between the two ends. Content writes a number, or [min, max].
struct FloatRange {
    FloatRange(float constant = 0.0f) : min(constant), max(constant) {}
    FloatRange(float min, float max) : min(min), max(max) {}

    float At(float t) const { return LerpUnclamped(min, max, t); }
    /// The largest magnitude.
    float Reach() const { return std::max(std::abs(min), std::abs(max)); }

    float min;
    float max;
};

template <>
struct Codec<FloatRange> {
    static void Read(FloatRange& out, const Value& value, const ReadContext& context) {
        const auto ends = FromValue<Vec2>(value, context);
        out = {ends.x, ends.y};
    }
    static Value Write(const FloatRange& range) { return ToValue(Vec2(range.min, range.max)); }
};

enum class ParticleShape { Circle, Ring, Box };

/// How particles are born and how they live. Any of it may be changed at any time. Lengths are world units whatever
/// the emitter's scale, angles are degrees and times are scaled seconds.
struct ParticleSettings {
    /// How far from the emitter a particle can get.
    float Reach() const;

    // Emission
    float duration = 1.0f;
    bool loop = true;
    float emissionRate = 10.0f;
    /// Born together at the start of each `duration`.
    int burst = 0;
    int maxParticles = 300;

    // Birth
    ParticleShape shape = ParticleShape::Circle;
    float radius = 0.0f;
    Vec2 boxSize{1.0f};
    /// Particles set off within `spread` around `direction`, or with `radial` straight away from the centre.
    float direction = 90.0f;
    float spread = 360.0f;
    bool radial = false;
    FloatRange startLifetime = 1.0f;
    FloatRange startSpeed = 0.0f;
    FloatRange startSize = 0.1f;
    FloatRange startRotation = 0.0f;
    Color startColor = kWhite;
    /// Multiplies each particle's start colour by a random part of the way from white to this.
    Color colorVariation = kWhite;

    // Life
    /// Otherwise the particles move with their emitter.
    bool worldSpace = true;
    /// Added to a particle's own velocity, along the world's axes.
    FloatRange velocityX = 0.0f;
    FloatRange velocityY = 0.0f;
    /// As a share of the world's.
    float gravity = 0.0f;
    /// The share of its speed that a particle loses in a second.
    float drag = 0.0f;
    FloatRange spin = 0.0f;
    /// The speed of a particle's wandering, and how often a second it changes course.
    float wander = 0.0f;
    float wanderFrequency = 0.5f;
    /// Factors, evenly spaced from birth to death.
    std::vector<Color> colorOverLifetime;
    std::vector<float> alphaOverLifetime{0.0f, 1.0f, 1.0f, 0.6f, 0.0f};
    std::vector<float> sizeOverLifetime;

    // Look
    /// Each particle shows one of them, with its size as the height. With none it is a soft dot.
    std::vector<const Sprite*> sprites;
    /// Turns a particle's x axis along its motion, and lengthens it by the way it goes in this many seconds.
    float stretch = 0.0f;
};
