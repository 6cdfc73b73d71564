/*
 * Turns sprites, rectangles and loose triangles into one vertex list, one index list and the
 * batches that divide the indices. Sprites are cut into patches or a fan, vertices take the
 * current transform as they are added, and each route ends in ExtendBatch, which measures the
 * newest indices and joins them to the last batch or opens another. Style and transform must
 * therefore be set before the shapes they are for.
 */
#include "engine/render/draw_list.h"

#include "engine/assets/sprite.h"

namespace {

// The device recognises a quad by this pattern, a b c then a c d, when it looks for what fills the
// picture, so the order matters there too.
constexpr std::array<uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
/// More than this along one axis is a mistake in the content, and the tiles are stretched.
constexpr float kMaxTiles = 256.0f;

std::array<Vertex, 4> Corners(const Rect& rect, const Rect& uv, const Rect& local, Color color) {
    return {{{rect.min, uv.min, color, local.min},
             {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color, {local.max.x, local.min.y}},
             {rect.max, uv.max, color, local.max},
             {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color, {local.min.x, local.max.y}}}};
}

/// Where `part` lies in `whole`, from 0 to 1.
Rect Within(const Rect& part, const Rect& whole) {
    return {(part.min - whole.min) / whole.Size(), (part.max - whole.min) / whole.Size()};
}

}  // namespace

void DrawList::AddTriangles(TextureRef texture, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                            Color tint) {
    AddIndices(texture, AddVertices(vertices, tint), indices);
}

// Positions are transformed here for good, so a later change of the transform leaves them alone.
// `local` stays as given.
uint32_t DrawList::AddVertices(std::span<const Vertex> vertices, Color tint) {
    const auto base = static_cast<uint32_t>(_vertices.size());
    for (const Vertex& vertex : vertices) {
        _vertices.push_back({transform.Point(vertex.position), vertex.uv, vertex.color * tint, vertex.local});
    }
    return base;
}

void DrawList::AddIndices(TextureRef texture, uint32_t base, std::span<const uint32_t> indices, bool opaque) {
    const size_t first = _indices.size();
    // Counts from `base` to the end of the list: with base 8 and 12 vertices, index 3 is taken and
    // 4 is refused. One or two indices left over at the end are ignored.
    const size_t vertexCount = _vertices.size() - base;
    for (size_t i = 0; i + 3 <= indices.size(); i += 3) {
        if (std::max({indices[i], indices[i + 1], indices[i + 2]}) >= vertexCount) continue;
        for (const uint32_t index : indices.subspan(i, 3)) _indices.push_back(base + index);
    }
    ExtendBatch(texture, opaque, _indices.size() - first);
}

void DrawList::AddRect(TextureRef texture, const Rect& rect, const Rect& uv, Color color) {
    AddQuad(texture, Corners(rect, uv, {Vec2(0.0f), Vec2(1.0f)}, color));
}

void DrawList::AddSprite(const Sprite& sprite, Color color) {
    const size_t corners = sprite.outline.size();
    if (corners < 3 || corners > Sprite::kMaxOutlineCorners) return AddStretched(sprite, sprite.Bounds(), color);

    // A fan of the outline shows what the quad would, over fewer pixels.
    const Rect bounds = sprite.Bounds();
    std::array<Vertex, Sprite::kMaxOutlineCorners> vertices;
    std::array<uint32_t, 3 * (Sprite::kMaxOutlineCorners - 2)> fan{};
    for (size_t i = 0; i < corners; ++i) {
        const Vec2 point = sprite.outline[i];
        vertices[i] = {point, sprite.UvAt(point), color, (point - bounds.min) / bounds.Size()};
    }
    // Five corners give the triangles 0 1 2, 0 2 3 and 0 3 4: always two fewer than there are
    // corners.
    for (uint32_t i = 1; i + 1 < corners; ++i) std::copy_n(std::array{0u, i, i + 1}.begin(), 3, &fan[3 * (i - 1)]);
    AddIndices(sprite.page, AddVertices(std::span(vertices).first(corners)), std::span(fan).first(3 * (corners - 2)));
}

void DrawList::AddStretched(const Sprite& sprite, const Rect& rect, Color color) {
    // One patch spans the whole sprite. Its solid parts go in a pass of their own, so that they
    // can form an opaque batch.
    for (const bool solid : {false, true}) {
        AddPatch(sprite, {0.0f, sprite.size.x, rect.min.x, rect.max.x}, {0.0f, sprite.size.y, rect.min.y, rect.max.y},
                 rect, color, solid);
    }
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, Color color, float scale) {
    AddNinePatch(sprite, rect, color, scale, false);
}

void DrawList::AddTiled(const Sprite& sprite, const Rect& rect, Color color, float scale) {
    AddNinePatch(sprite, rect, color, scale, true);
}

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    // The batches are gone, so the next triangles must open one before anything reads the last.
    _batchIsOpen = false;
    style = {};
    transform = {};
    firstCopy.reset();
}

void DrawList::AddNinePatch(const Sprite& sprite, const Rect& rect, Color color, float scale, bool repeat) {
    const auto divide = [&](std::vector<Span>& spans, float length, float low, float high, float from, float to) {
        spans.clear();
        // Borders that do not fit shrink until they meet.
        const float borderScale = (low + high) * scale > to - from ? (to - from) / (low + high) : scale;
        // Borders of 10 and 10 at scale 1 in a length of 10 are halved to 5 each, which leaves no
        // room for a middle.
        const float middleFrom = from + low * borderScale;
        const float middleTo = to - high * borderScale;
        const float middle = length - low - high;
        const float room = middleTo - middleFrom;
        // A middle of 2 in a room of 1000 would take 500 tiles; it is widened to about 3.9, which
        // makes 256. Without repeating, one tile fills the room.
        const float tile = repeat && middle > 0.0f ? std::max(middle * scale, room / kMaxTiles) : room;

        spans.push_back({0.0f, low, from, middleFrom});
        // The small allowance keeps a rounding error, such as 3.00001 tiles, from adding a sliver
        // of a fourth.
        const int count = room > 0.0f ? static_cast<int>(std::ceil(room / tile - 1e-4f)) : 0;
        for (int i = 0; i < count; ++i) {
            const float start = middleFrom + tile * i;
            // The last tile ends exactly at the border, and shows only its share of the source: in
            // a room of 25 with tiles of 10, the third shows half the middle.
            const float end = i + 1 == count ? middleTo : middleFrom + tile * (i + 1);
            spans.push_back({low, low + middle * (end - start) / tile, start, end});
        }
        spans.push_back({length - high, length, middleTo, to});
    };
    // Written so that a NaN fails as well. It comes before the division, where an endless length
    // could not be turned into a tile count.
    if (!(rect.Size().x > 0.0f && rect.Size().y > 0.0f) || !std::isfinite(rect.Size().x + rect.Size().y)) return;
    divide(_columns, sprite.size.x, sprite.border.left, sprite.border.right, rect.min.x, rect.max.x);
    divide(_rows, sprite.size.y, sprite.border.bottom, sprite.border.top, rect.min.y, rect.max.y);

    // The patches do not overlap, so the solid parts of all of them can share one batch, drawn without blending.
    for (const bool solid : {false, true}) {
        for (const Span& row : _rows) {
            for (const Span& column : _columns) AddPatch(sprite, column, row, rect, color, solid);
        }
    }
}

void DrawList::AddPatch(const Sprite& sprite, const Span& x, const Span& y, const Rect& whole, Color color,
                        bool solid) {
    if (x.from == x.to || y.from == y.to) return;
    const Vec2 origin = sprite.Bounds().min;
    const Rect source{origin + Vec2(x.sourceFrom, y.sourceFrom), origin + Vec2(x.sourceTo, y.sourceTo)};
    const Vec2 from(x.from, y.from);
    const Vec2 to(x.to, y.to);

    const std::span<const Rect> cover = sprite.cover;
    // The cover lists its solid rectangles first, so the two passes together take each rectangle
    // once.
    for (const Rect& covered : solid ? cover.first(sprite.solidCover) : cover.subspan(sprite.solidCover)) {
        const Rect part = covered.Intersection(source);
        // This also keeps a source of no width or height from being divided by below.
        if (part.Area() <= 0.0f) continue;
        const Rect share = Within(part, source);
        // If the source runs from 0 to 20 and the part from 5 to 20, its share is 0.25 to 1; drawn
        // over 100 to 140, it lands on 110 to 140.
        const Rect drawn{glm::mix(from, to, share.min), glm::mix(from, to, share.max)};
        const Rect uv{sprite.UvAt(part.min), sprite.UvAt(part.max)};
        AddQuad(sprite.page, Corners(drawn, uv, Within(drawn, whole), color),
                (solid || sprite.opaque) && color.a >= 1.0f);
    }
}

void DrawList::AddQuad(TextureRef texture, std::span<const Vertex, 4> corners, bool opaque) {
    const uint32_t base = AddVertices(corners);
    for (const uint32_t index : kQuadIndices) _indices.push_back(base + index);
    ExtendBatch(texture, opaque, kQuadIndices.size());
}

void DrawList::ExtendBatch(TextureRef texture, bool opaque, size_t indexCount) {
    // With every triangle refused there is no first vertex to read, and no empty batch is wanted.
    if (indexCount == 0) return;
    const auto isAlike = [&](const Batch& b) { return b.texture == texture && b.opaque == opaque && b.style == style; };
    const std::span<const uint32_t> added = std::span(_indices).last(indexCount);
    // Only the last batch is compared, which keeps the drawing order: textures A, B, A make three
    // batches.
    if (!_batchIsOpen || !isAlike(_batches.back())) {
        // The box starts at a real vertex, or it would stretch to take in the origin.
        const Vec2 first = _vertices[added.front()].position;
        _batches.push_back(
            {style, texture, opaque, static_cast<uint32_t>(_indices.size() - indexCount), 0, {first, first}});
        _batchIsOpen = true;
    }
    Batch& batch = _batches.back();
    batch.indexCount += static_cast<uint32_t>(indexCount);
    for (size_t i = 0; i + 3 <= added.size(); i += 3) {
        const Vertex& a = _vertices[added[i]];
        const Vertex& b = _vertices[added[i + 1]];
        const Vertex& c = _vertices[added[i + 2]];
        batch.bounds = batch.bounds.Including(a.position).Including(b.position).Including(c.position);
        // Twice the triangle's area, for either winding. Legs of 4 and 2 at a right angle give 8,
        // and add 4 to the batch. The ratio below needs no halving, since both its areas are
        // doubled.
        const float area = std::abs(Cross(b.position - a.position, c.position - a.position));
        batch.area += area * 0.5f;
        if (area > 0.0f) batch.uvPerArea = std::max(batch.uvPerArea, std::abs(Cross(b.uv - a.uv, c.uv - a.uv)) / area);
        batch.tinted = batch.tinted || a.color != kWhite || b.color != kWhite || c.color != kWhite;
    }
}
