/*
 * Works out in plain functions of their arguments, with no state kept, the longer parts of the 2D
 * maths: turns, noise, colours, rectangles and affine maps. Angles go in and out in degrees,
 * anticlockwise positive. Rotated turns its vector through Affine::From, so a change to the
 * convention there reaches both.
 */
#include "engine/scene/math.h"

#include <cstdint>

namespace {

float LatticeValue(float x, float y) {
    // Wrapping first makes a negative coordinate fit an unsigned cell: -1 becomes 65535. The noise
    // therefore repeats every 65536 units.
    const auto cell = [](float v) { return static_cast<uint32_t>(Repeat(v, 65536.0f)); };
    uint32_t hash = cell(x) * 0x9e3779b1u ^ cell(y) * 0x85ebca77u;
    hash = (hash ^ (hash >> 15)) * 0x2c1b3c6du;
    hash = (hash ^ (hash >> 12)) * 0x297a2d39u;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(hash >> 8) / 16777216.0f;
}

}  // namespace

Vec2 Rotated(Vec2 v, float degrees) { return Affine::From(Vec2(0.0f), degrees, Vec2(1.0f)).Vector(v); }

float Angle(Vec2 from, Vec2 to) { return std::abs(SignedAngle(from, to)); }

float SignedAngle(Vec2 from, Vec2 to) {
    if (from == Vec2(0.0f) || to == Vec2(0.0f)) return 0.0f;
    return std::atan2(Cross(from, to), Dot(from, to)) * kRadToDeg;
}

float SmoothNoise(float x, float y) {
    const float left = std::floor(x);
    const float bottom = std::floor(y);
    const auto row = [&](float at) {
        return Lerp(LatticeValue(left, at), LatticeValue(left + 1, at), SmoothStep(x - left));
    };
    return Lerp(row(bottom), row(bottom + 1), SmoothStep(y - bottom));
}

Vec3 ToHsv(Color color) {
    const float value = std::max({color.r, color.g, color.b});
    const float chroma = value - std::min({color.r, color.g, color.b});
    if (chroma <= 0.0f) return {0.0f, 0.0f, value};

    // Hue in sixths of a circle, taken as if blue were largest until red or green proves to be;
    // red wins a tie. For (1, 0, 0.5) it is -0.5, which Repeat wraps to a hue of about 0.917.
    float sixths = (color.r - color.g) / chroma + 4.0f;
    if (value == color.r) sixths = (color.g - color.b) / chroma;
    if (value != color.r && value == color.g) sixths = (color.b - color.r) / chroma + 2.0f;
    return {Repeat(sixths / 6.0f, 1.0f), chroma / value, value};
}

Color FromHsv(Vec3 hsv, float alpha) {
    const auto channel = [&](float offset) {
        const float k = Repeat(offset + hsv.x * 6.0f, 6.0f);
        return hsv.z * (1.0f - hsv.y * Clamp01(std::min(k, 4.0f - k)));
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f), alpha};
}

// Between one edge across x and the next, the pieces that reach over the whole strip must hold all of it in y.
bool TogetherHold(std::span<const Rect> pieces, const Rect& whole) {
    // Less area than the whole cannot hold it; the share left over is for rounding in the sum.
    float area = 0.0f;
    // Overlaps count twice here, so a large sum proves nothing and the strips below must decide.
    for (const Rect& piece : pieces) area += piece.Intersection(whole).Area();
    if (area < whole.Area() * 0.999f) return false;
    for (float left = whole.min.x; left < whole.max.x;) {
        float right = whole.max.x;
        for (const Rect& piece : pieces) {
            for (const float edge : {piece.min.x, piece.max.x}) {
                if (edge > left && edge < right) right = edge;
            }
        }
        float reached = whole.min.y;
        for (bool reaching = true; reaching && reached < whole.max.y;) {
            reaching = false;
            for (const Rect& piece : pieces) {
                // Only a piece that spans the strip, starts no higher than `reached` and ends
                // above it helps. Each pass thus climbs or ends the loop.
                if (piece.min.x > left || piece.max.x < right || piece.min.y > reached || piece.max.y <= reached) {
                    continue;
                }
                reached = piece.max.y;
                reaching = true;
            }
        }
        if (reached < whole.max.y) return false;
        left = right;
    }
    return true;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0.0f) return {{scale.x, 0.0f}, {0.0f, scale.y}, position};
    const Vec2 along{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
    return {along * scale.x, Perpendicular(along) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // The new size is the sum of both edges' absolute images: a quarter turn makes 4 by 2 into 2
    // by 4.
    return Rect::Around(Point(rect.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Affine Affine::Inverse() const {
    const float determinant = Cross(x, y);
    if (std::abs(determinant) < 1e-20f) return {Vec2(0.0f), Vec2(0.0f), Vec2(0.0f)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0.0f)};
    // Needs the inverted axes already set, as it sends the old origin back through them.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}
