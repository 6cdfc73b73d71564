/*
 * Builds a ribbon from a list of points and draws it as quads. Each Draw first has FindRibs turn
 * the points into cross cuts with a width and a distance along the line, then cuts the stretches
 * between them into tiles, which DrawPiece adds to the list. The ribs are in world space, so the
 * draw transform is the identity. The setters for points invalidate the bounds, which are worked
 * out from the same world points.
 */
#include "engine/render/line_renderer.h"

REGISTER_COMPONENT(LineRenderer);

namespace {

// Limits how many tiles a line is cut into, however thin it is.
constexpr float kMaxTiles = 1024.0f;

/// Solid but for its two long edges.
const Texture& SoftStrip() {
    // Built at the first call and shared by all plain lines. Only rows 1 to 6 are filled; the
    // outer two are left as they were, for filtering to fade towards.
    static const auto strip = [] {
        constexpr int kRows = 8;
        auto texture = std::make_unique<Texture>(1, kRows);
        const std::span<uint8_t> inside = texture->EditRows(1, kRows - 2);
        std::fill(inside.begin(), inside.end(), 255);
        return texture;
    }();
    return *strip;
}

}  // namespace

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Extends<Renderer>();
    schema.Property("points", &LineRenderer::Points, &LineRenderer::SetPoints);
    schema.Field("startWidth", &LineRenderer::startWidth);
    schema.Field("endWidth", &LineRenderer::endWidth);
    schema.Field("startColor", &LineRenderer::startColor);
    schema.Field("endColor", &LineRenderer::endColor);
    schema.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    schema.Field("sprite", &LineRenderer::sprite);
}

void LineRenderer::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    InvalidateBounds();
}

void LineRenderer::SetPointCount(int count) {
    _points.resize(std::max(count, 0), Vec2(0.0f));
    InvalidateBounds();
}

void LineRenderer::SetPoint(int index, Vec2 point) {
    // at() throws for a bad index, a negative one included. Setting the same point again leaves
    // the bounds valid.
    if (std::exchange(_points.at(index), point) != point) InvalidateBounds();
}

Vec2 LineRenderer::WorldPoint(size_t index) const {
    return useWorldSpace ? _points[index] : Object().PointToWorld(_points[index]);
}

Rect LineRenderer::LocalBounds() const {
    const Vec2 first = _points.empty() ? Position() : WorldPoint(0);
    // Starts from a real point, so that the world's origin is not drawn into the box.
    Rect bounds{first, first};
    for (size_t i = 1; i < _points.size(); ++i) bounds = bounds.Including(WorldPoint(i));
    // The whole width, not half of it: at a sharp bend a rib's side can be twice the half width.
    return bounds.Grown(std::max(startWidth, endWidth));
}

void LineRenderer::FindRibs() {
    _ribs.clear();
    for (size_t i = 0; i < _points.size(); ++i) {
        const Vec2 point = WorldPoint(i);
        // Measured from the last rib kept, so repeated points collapse into one and every stretch
        // has a direction. A point that is not finite is skipped too.
        const float step = _ribs.empty() ? 0.0f : Distance(_ribs.back().center, point);
        if (_ribs.empty()) _ribs.push_back({point, {}, 0.0f});
        if (step > 1e-4f && std::isfinite(step)) _ribs.push_back({point, {}, _ribs.back().distance + step});
    }

    for (size_t i = 0; i < _ribs.size(); ++i) {
        Rib& rib = _ribs[i];
        // An end rib has one neighbour; the missing side counts as zero, which leaves the
        // direction of the other.
        const Vec2 before = i > 0 ? Normalized(rib.center - _ribs[i - 1].center) : Vec2(0.0f);
        const Vec2 after = i + 1 < _ribs.size() ? Normalized(_ribs[i + 1].center - rib.center) : Vec2(0.0f);
        // The rib lies across the average of both directions. At a right angle the dot product is
        // about 0.71 and the rib 1.41 times as long; from a turn of 120 degrees on, it stays at
        // twice.
        const Vec2 along = Normalized(before + after);
        // A bend needs a longer rib to keep the ribbon's width, but no spike.
        const float mitre = 1.0f / std::max(Dot(along, i > 0 ? before : after), 0.5f);
        const float width = Lerp(startWidth, endWidth, Progress(rib.distance, _ribs.back().distance));
        rib.side = Perpendicular(along) * (width * 0.5f * mitre);
    }
}

void LineRenderer::Draw(DrawList& list) {
    FindRibs();
    // No points, one point, or points all in one place make no ribbon. Past here the length is
    // above zero, which the divisions by it need.
    if (_ribs.size() < 2) return;
    const float length = _ribs.back().distance;
    const float aspect = sprite ? sprite->quad.Size().x / sprite->quad.Size().y : 0.0f;
    const float tile = sprite ? std::max(std::max(startWidth, endWidth) * aspect, length / kMaxTiles) : length;

    // A sprite in an atlas cannot wrap, so the ribbon is cut wherever a tile ends.
    for (size_t i = 0; i + 1 < _ribs.size(); ++i) {
        const Rib& from = _ribs[i];
        const Rib& to = _ribs[i + 1];
        const auto ribAt = [&](float distance) {
            const float t = InverseLerp(from.distance, to.distance, distance);
            return Rib{Lerp(from.center, to.center, t), Lerp(from.side, to.side, t),
                       Lerp(from.distance, to.distance, t)};
        };
        // Tiles are counted from the start of the line, so the pattern runs on through bends. With
        // tiles of 0.1, a stretch from 0.25 to 0.45 meets tiles 2, 3 and 4.
        for (float index = std::floor(from.distance / tile); index * tile < to.distance; ++index) {
            const Rib start = ribAt(index * tile);
            const Rib end = ribAt((index + 1.0f) * tile);
            // Taking off the index leaves the place within the tile, so a tile cut by a bend goes
            // on where it stopped.
            DrawPiece(list, start, end, start.distance / tile - index, end.distance / tile - index);
        }
    }
}

void LineRenderer::DrawPiece(DrawList& list, const Rib& from, const Rib& to, float fromU, float toU) const {
    const Rect uv = sprite ? sprite->uv : Rect{Vec2(0.0f), Vec2(1.0f)};
    const auto corner = [&](const Rib& rib, float u, float v) {
        // The share of the whole line, not of the tile, so that the colours blend once from end to
        // end.
        const float along = rib.distance / _ribs.back().distance;
        return Vertex{rib.center + rib.side * (v * 2.0f - 1.0f), uv.min + uv.Size() * Vec2(u, v),
                      Lerp(startColor, endColor, along) * color, Vec2(along, v)};
    };
    list.AddQuad(sprite ? TextureRef(sprite->page) : TextureRef(&SoftStrip()),
                 std::array{corner(from, fromU, 0), corner(to, toU, 0), corner(to, toU, 1), corner(from, fromU, 1)});
}
