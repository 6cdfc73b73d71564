#include "engine/render/view.h"

namespace {

/// A rectangle with pieces cut off. Each straight cut adds at most one corner.
class ConvexArea {
public:
    explicit ConvexArea(const Rect& rect)
        : _corners{rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}} {}

    /// Keeps the side of the line through `point` that `normal` points to.
    void Cut(Vec2 point, Vec2 normal) {
        std::array<Vec2, kMaxCorners> kept;
        size_t count = 0;
        for (size_t i = 0; i < _count && count + 2 <= kMaxCorners; ++i) {
            const Vec2 from = _corners[i];
            const Vec2 to = _corners[(i + 1) % _count];
            const float fromSide = Dot(from - point, normal);
            const float toSide = Dot(to - point, normal);
            if (fromSide >= 0.0f) kept[count++] = from;
            if ((fromSide >= 0.0f) != (toSide >= 0.0f)) kept[count++] = Lerp(from, to, fromSide / (fromSide - toSide));
        }
        _corners = kept;
        _count = count;
    }

    std::span<const Vec2> Corners() const { return std::span(_corners).first(_count); }

private:
    static constexpr size_t kMaxCorners = 10;

    std::array<Vec2, kMaxCorners> _corners;
    size_t _count = 4;
};

/// Cuts away what lies beyond the half-shadow of one end of an edge. `turn` is 1 if that is anticlockwise of the ray
/// from the light through the end, else -1. Where the light is too near to bound it, nothing is cut.
void CutAtPenumbra(ConvexArea& area, const LightShape& light, Vec2 end, Vec2 shadowSide, float turn) {
    constexpr float kSafety = 1.25f;  // the shader takes the source for a line, which looks wider than a disc
    const Vec2 ray = end - light.position;
    const float sine = light.sourceRadius * kSafety / Length(ray);
    if (!(sine < 1.0f)) return;

    const Vec2 boundary = ray * std::sqrt(1.0f - sine * sine) + Perpendicular(ray) * (sine * turn);
    if (Dot(boundary, shadowSide) > 0.0f) area.Cut(end, Perpendicular(boundary) * -turn);
}

}  // namespace

void Lighting::AddShadow(Vec2 from, Vec2 to) {
    LightShape& light = lights.back();
    const Vec2 shadowSide = -Perpendicular(Normalized(to - from));
    if (shadowSide == Vec2(0.0f) || Dot(light.position - from, shadowSide) >= light.sourceRadius) return;

    // The shader works out how much of the source the edge hides; this only keeps it off the pixels where none is.
    ConvexArea area(light.area);
    area.Cut(from, shadowSide);
    CutAtPenumbra(area, light, from, shadowSide, -1.0f);
    CutAtPenumbra(area, light, to, shadowSide, 1.0f);

    const auto base = static_cast<uint32_t>(shadows.Vertices().size());
    for (const Vec2 corner : area.Corners()) {
        const Vertex vertex{.position = corner, .uv = from, .local = to};
        shadows.AddVertices({&vertex, 1});
    }
    for (uint32_t i = 2; i < area.Corners().size(); ++i) shadows.AddIndices({}, base, std::array{0u, i - 1, i});
    light.shadowIndexCount = static_cast<uint32_t>(shadows.Indices().size()) - light.firstShadowIndex;
}
