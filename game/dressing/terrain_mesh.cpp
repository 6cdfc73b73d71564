#include "game/dressing/terrain_mesh.h"

#include "engine/assets/sprite.h"

namespace {

using Edge = Outline::Edge;
using Polygon = std::vector<Vec2>;

/// The fill's shading is worked out at the corners of cells of this size.
constexpr float kCell = 0.35f;
/// An edge that faces up or down by more than this (about 63 degrees from level) is a floor or a ceiling.
constexpr float kLevelEnough = 0.45f;
/// How far light reaches in from a ceiling, as a share of its reach from a floor.
constexpr float kUndersideReach = 0.5f;

enum class Face { Top, Side, Underside };

Face FaceOf(const Edge& edge) {
    if (edge.Outward().y > kLevelEnough) return Face::Top;
    return edge.Outward().y < -kLevelEnough ? Face::Underside : Face::Side;
}

bool Meet(const Edge& first, const Edge& second) { return Distance(first.to, second.from) < 1e-3f; }

template <class MakeVertex>
void AddConvex(Mesh& mesh, const Sprite& sprite, std::span<const Vec2> polygon, MakeVertex makeVertex) {
    if (polygon.size() < 3) return;
    if (mesh.sections.empty() || mesh.sections.back().texture != sprite.page) {
        mesh.sections.push_back({.texture = sprite.page, .opaque = sprite.opaque});
    }
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec2 point : polygon) mesh.vertices.push_back(makeVertex(point));
    for (uint32_t corner = 2; corner < polygon.size(); ++corner) {
        mesh.triangles.insert(mesh.triangles.end(), {first, first + corner - 1, first + corner});
        mesh.sections.back().indexCount += 3;
    }
}

/// Tiles the inside, darker the further it lies from the open air.
class FillBuilder {
public:
    FillBuilder(const TerrainTheme& theme, std::span<const Edge> openEdges) : _theme(theme) {
        for (const Edge& edge : openEdges) {
            const float reach = theme.fade * Lerp(kUndersideReach, 1.0f, edge.Outward().y * 0.5f + 0.5f);
            _openings.push_back({edge, reach, edge.Bounds().Grown(reach)});
        }
    }

    Mesh Build(const Outline& outline) {
        // A fill that does not fade, as a back wall's, is one piece from corner to corner: a wall that fills the view
        // then hides all behind it, which is not drawn at all.
        const bool fades = _theme.fade > 0.0f;
        for (const Outline::Trapezoid& slice : outline.Slices(fades ? kCell : 0.0f)) {
            FindOpeningsReaching(slice);
            if (fades) {
                AddSlice(slice);
            } else {
                AddCell({slice.begin(), slice.end()});
            }
        }
        return std::move(_mesh);
    }

private:
    /// An edge that lets light in.
    struct Opening {
        Edge edge;
        float reach;
        Rect litArea;
    };

    /// A large piece has many openings, and each lights only the slices near it: the others need not be asked about
    /// every corner of the slice's cells.
    void FindOpeningsReaching(const Outline::Trapezoid& slice) {
        // Whether a cell is cut is also asked a cell beyond either side of it, and rounding must lose no opening.
        const Rect bounds = Rect::Holding(slice).Grown(2.0f * kCell);
        _reaching.clear();
        for (const Opening& opening : _openings) {
            if (opening.litArea.Overlaps(bounds)) _reaching.push_back(&opening);
        }
    }

    /// 0 at the open air, and 1 where the fade is complete. Of a point in the slice whose openings were last found.
    float DepthAt(Vec2 point) const {
        float depth = 1.0f;
        for (const Opening* opening : _reaching) {
            if (opening->litArea.Contains(point)) {
                depth = std::min(depth, Progress(opening->edge.DistanceTo(point), opening->reach));
            }
        }
        return depth;
    }

    /// Cuts the slice into cells, except where it is evenly dark.
    void AddSlice(const Outline::Trapezoid& slice) {
        const auto isDeep = [&](float x) { return DepthAt({x, slice[0].y}) + DepthAt({x, slice[2].y}) == 2.0f; };
        const float right = std::max(slice[1].x, slice[2].x);
        Polygon rest(slice.begin(), slice.end());
        for (int column = static_cast<int>(std::floor(std::min(slice[0].x, slice[3].x) / kCell)) + 1;
             column * kCell < right; ++column) {
            const float x = column * kCell;
            if (isDeep(x - kCell) && isDeep(x) && isDeep(x + kCell)) continue;
            AddCell(KeepLeftOf(rest, {x, 0.0f}, {x, 1.0f}));
            rest = KeepLeftOf(rest, {x, 1.0f}, {x, 0.0f});
        }
        AddCell(rest);
    }

    void AddCell(const Polygon& cell) {
        AddConvex(_mesh, *_theme.fill, cell, [&](Vec2 point) {
            const float light = 1.0f - DepthAt(point);
            return Vertex{point, point / _theme.fill->size, Lerp(_theme.depthColor, kWhite, light * light)};
        });
    }

    const TerrainTheme& _theme;
    std::vector<Opening> _openings;
    std::vector<const Opening*> _reaching;
    Mesh _mesh;
};

/// Lays a strip along every open edge, and a corner piece where a floor ends in a drop.
class TrimBuilder {
public:
    TrimBuilder(const TerrainTheme& theme, const Outline& outline, std::vector<Edge> edges)
        : _theme(theme), _inside(outline.Slices(0.0f)), _edges(std::move(edges)) {}

    Mesh Build() {
        AddStrips(Face::Side, _theme.side);
        AddStrips(Face::Underside, _theme.underside);
        AddStrips(Face::Top, _theme.top);
        if (_theme.corner) AddCorners(*_theme.corner);
        return std::move(_mesh);
    }

private:
    const Edge& Before(size_t index) const { return _edges[(index + _edges.size() - 1) % _edges.size()]; }
    const Edge& After(size_t index) const { return _edges[(index + 1) % _edges.size()]; }

    /// The way a strip's picture is upright. What hangs from a sloping ceiling still hangs straight down.
    static Vec2 Across(const Edge& edge) { return FaceOf(edge) == Face::Underside ? kDown : edge.Outward(); }

    /// The line along which a strip is cut off: a mitre where it carries on round a bend.
    static Vec2 EndOf(const Edge& edge, const Edge& next, bool meet) {
        const float agreement = Dot(Across(edge), Across(next));
        if (!meet || FaceOf(edge) != FaceOf(next) || agreement < 0.0f) return Across(edge);
        return (Across(edge) + Across(next)) / (1.0f + agreement);
    }

    void AddStrips(Face face, const Sprite* sprite) {
        for (size_t index = 0; sprite && index < _edges.size(); ++index) {
            if (FaceOf(_edges[index]) == face) AddStrip(index, *sprite);
        }
    }

    void AddStrip(size_t index, const Sprite& sprite) {
        const Edge& edge = _edges[index];
        const Vec2 start = EndOf(edge, Before(index), Meet(Before(index), edge));
        const Vec2 end = EndOf(edge, After(index), Meet(edge, After(index)));
        const auto band = [&](float height) {
            return Polygon{edge.from, edge.to, edge.to + end * height, edge.from + start * height};
        };

        // The picture is anchored to the world, not to the edge, so that it runs on across neighbouring pieces.
        const bool hangs = FaceOf(edge) == Face::Underside;
        const Vec2 along = hangs ? edge.Direction() : -edge.Direction();
        const Vec2 up = hangs ? kUp : edge.Outward();
        const Affine toPicture = Affine{along, up, edge.from - along * Dot(edge.from, along)}.Inverse();
        const auto makeVertex = [&](Vec2 point) { return Vertex{point, sprite.UvAt(toPicture.Point(point))}; };

        const float outer = hangs ? -sprite.quad.min.y : sprite.quad.max.y;
        AddConvex(_mesh, sprite, band(outer), makeVertex);
        const Rect reach = edge.Bounds().Grown(2.0f * sprite.size.y);
        // The inner part is kept inside the outline, or it would stick out of thin and pointed shapes.
        for (const Outline::Trapezoid& slice : _inside) {
            if (slice[0].y > reach.max.y || slice[2].y < reach.min.y) continue;
            Polygon part = band(outer - sprite.size.y);
            for (size_t i = 0; i < slice.size(); ++i) part = KeepLeftOf(part, slice[i], slice[(i + 1) % slice.size()]);
            AddConvex(_mesh, sprite, part, makeVertex);
        }
    }

    void AddCorners(const Sprite& sprite) {
        const auto isBrink = [](const Edge& first, const Edge& second) {
            return Meet(first, second) && FaceOf(first) != FaceOf(second) &&
                   Cross(first.Direction(), second.Direction()) > 0.0f;
        };
        for (size_t index = 0; index < _edges.size(); ++index) {
            const Edge& edge = _edges[index];
            if (FaceOf(edge) != Face::Top) continue;
            if (isBrink(edge, After(index))) AddCorner(sprite, {-edge.Direction(), edge.Outward(), edge.to});
            if (isBrink(Before(index), edge)) AddCorner(sprite, {edge.Direction(), edge.Outward(), edge.from});
        }
    }

    void AddCorner(const Sprite& sprite, const Affine& placement) {
        const auto [low, high] = sprite.quad;
        const Polygon quad{low, {high.x, low.y}, high, {low.x, high.y}};
        AddConvex(_mesh, sprite, quad, [&](Vec2 point) { return Vertex{placement.Point(point), sprite.UvAt(point)}; });
    }

    const TerrainTheme& _theme;
    std::vector<Outline::Trapezoid> _inside;
    std::vector<Edge> _edges;
    Mesh _mesh;
};

}  // namespace

TerrainMesh TerrainMesh::Build(const TerrainTheme& theme, const Outline& outline, std::span<const Outline> neighbours) {
    std::vector<Outline> group(neighbours.begin(), neighbours.end());
    group.push_back(outline);

    std::vector<Edge> openEdges;
    const Rect reach = outline.Bounds().Grown(theme.fade);
    for (const Outline& member : group) {
        for (const Edge& edge : member.ExposedEdges(group)) {
            if (edge.Bounds().Overlaps(reach)) openEdges.push_back(edge);
        }
    }
    TerrainMesh mesh{FillBuilder(theme, openEdges).Build(outline),
                     TrimBuilder(theme, outline, outline.ExposedEdges(neighbours)).Build()};
    // Kept for as long as the piece is, which is most of the game: without the room they grew into.
    for (Mesh* part : {&mesh.fill, &mesh.trim}) {
        part->vertices.shrink_to_fit();
        part->triangles.shrink_to_fit();
    }
    return mesh;
}
