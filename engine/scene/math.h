#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <span>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
/// Red, green, blue and straight alpha, each from 0 to 1. Content may write it as "#rrggbb" or "#rrggbbaa".
using Color = glm::vec4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr Vec2 kUp{0.0f, 1.0f};
inline constexpr Vec2 kDown{0.0f, -1.0f};
inline constexpr Vec2 kLeft{-1.0f, 0.0f};
inline constexpr Vec2 kRight{1.0f, 0.0f};

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

inline Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

/// Unlike std::clamp, bounds in the wrong order are not undefined: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    if (value < low) return low;
    return value > high ? high : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

/// 1 for zero too, so that it can always be used as a direction.
constexpr float Sign(float value) { return value < 0.0f ? -1.0f : 1.0f; }

/// How far `elapsed` is through `duration`, from 0 to 1. A duration of 0 is over at once.
constexpr float Progress(float elapsed, float duration) { return duration > 0.0f ? Clamp01(elapsed / duration) : 1.0f; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Clamps `t`, and gives exactly `to` at 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return t >= 1.0f ? to : LerpUnclamped(from, to, std::max(t, 0.0f));
}

constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

inline bool Approximately(float a, float b) {
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

/// `value` wrapped into [0, length).
inline float Repeat(float value, float length) {
    return length > 0.0f ? value - std::floor(value / length) * length : 0.0f;
}

inline float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2.0f * length) - length); }

/// The shortest turn from one angle to another, in degrees.
inline float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

template <class T>
float Length(const T& value) {
    return glm::length(value);
}

inline float Distance(Vec2 a, Vec2 b) { return glm::length(a - b); }
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
/// A quarter turn anticlockwise.
inline Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }

/// Zero for a vector too short to have a direction.
template <class T>
T Normalized(const T& value) {
    const float length = Length(value);
    return length > 1e-5f ? value / length : T(0.0f);
}

template <class T>
T ClampLength(const T& value, float maxLength) {
    const float length = Length(value);
    return length > maxLength ? value * (maxLength / length) : value;
}

template <class T>
T MoveTowards(const T& current, const T& target, float maxStep) {
    const float distance = Length(target - current);
    return distance <= maxStep || distance == 0.0f ? target : current + (target - current) * (maxStep / distance);
}

Vec2 Rotated(Vec2 v, float degrees);
/// The unsigned angle between two directions, in degrees.
float Angle(Vec2 from, Vec2 to);
/// Anticlockwise is positive.
float SignedAngle(Vec2 from, Vec2 to);

/// One step of a critically damped spring that never passes its target. The caller keeps `velocity`.
template <class T>
T SmoothDamp(const T& current, const T& target, T& velocity, float smoothTime, float deltaTime,
             float maxSpeed = kInfinity) {
    smoothTime = std::max(smoothTime, 0.0001f);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const T change = ClampLength(current - target, maxSpeed * smoothTime);
    const T travel = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * travel) * decay;

    const T result = current - change + (change + travel) * decay;
    if (glm::dot(target - current, result - target) <= 0.0f) return result;
    velocity = T(0.0f);
    return target;
}

/// Smooth noise from 0 to 1 that changes about once a unit.
float SmoothNoise(float x, float y = 0.0f);

/// Hue, saturation and value, each from 0 to 1.
Vec3 ToHsv(Color color);
Color FromHsv(Vec3 hsv, float alpha = 1.0f);

/// A rectangle along the axes.
struct Rect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    /// The smallest rectangle that holds all the points, of which there is at least one.
    static Rect Holding(std::span<const Vec2> points) {
        Rect bounds{points[0], points[0]};
        for (const Vec2 point : points.subspan(1)) bounds = bounds.Including(point);
        return bounds;
    }

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    Vec2 Extents() const { return Size() * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    Rect Including(Vec2 p) const { return {glm::min(min, p), glm::max(max, p)}; }
    /// Where the two overlap; where they do not, a rectangle whose size is negative along some axis.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    /// None where the size is negative along some axis, as where two rectangles do not overlap.
    float Area() const {
        const Vec2 size = glm::max(Size(), Vec2(0.0f));
        return size.x * size.y;
    }
    bool operator==(const Rect&) const = default;
};

/// Whether the pieces together leave no part of `whole` out. The work grows with the cube of their number.
bool TogetherHold(std::span<const Rect> pieces, const Rect& whole);

/// A 2D affine map: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1.0f, 0.0f};
    Vec2 y{0.0f, 1.0f};
    Vec2 origin{0.0f};

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    Rect Bounds(const Rect& rect) const;
    /// A map that flattens the plane has no inverse, and gives the one that sends everything to zero.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
    bool operator==(const Affine&) const = default;
};
