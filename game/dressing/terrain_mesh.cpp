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

/// The part of a convex polygon to the left of the upright line through `x`, or to its right. Where an edge crosses
/// the line the new corner lies exactly on it, so that pieces cut at one line meet there exactly.
void KeepBeside(std::span<const Vec2> polygon, float x, bool left, Polygon& kept) {
    kept.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        const float sideOfA = left ? x - a.x : a.x - x;
        const float sideOfB = left ? x - b.x : b.x - x;
        if (sideOfA >= 0.0f) kept.push_back(a);
        if (sideOfA * sideOfB < 0.0f) kept.push_back({x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)});
    }
}

/// Shades closer than this in every channel are taken as the same: they differ by a small share of a level of eight
/// bits, more than rounding far from the origin.
constexpr float kSameShade = 2.5e-4f;

/// A shade that changes evenly in every direction, as it does between the corners of a triangle.
struct Plane {
    Vec2 origin;
    Color shade;
    Color alongX, alongY;

    Color At(Vec2 point) const { return shade + alongX * (point.x - origin.x) + alongY * (point.y - origin.y); }
};

/// A piece of the fill with a level bottom and top.
struct Quad {
    Vec2 bottomLeft, bottomRight, topRight, topLeft;
};

/// Tiles the inside, darker the further it lies from the open air. The shade is worked out at the corners of cells,
/// and cells over which it changes evenly are laid as one, along each slice and up through the slices: it is drawn the
/// same, and each triangle costs the rasteriser at its edges about as much again as inside it when it is as small as
/// a cell.
class FillBuilder {
public:
    FillBuilder(const TerrainTheme& theme, std::span<const Edge> openEdges) : _theme(theme) {
        for (const Edge& edge : openEdges) {
            const float reach = theme.fade * Lerp(kUndersideReach, 1.0f, edge.Outward().y * 0.5f + 0.5f);
            _openings.push_back({edge, reach, edge.Bounds().Grown(reach)});
        }
    }

    Mesh Build(const Outline& outline) {
        // A fill that does not fade, as a back wall's, is cut only where the outline turns: a wall that fills the
        // view then hides all behind it, which is not drawn at all.
        const bool fades = _theme.fade > 0.0f;
        for (const Outline::Trapezoid& slice : outline.Slices(fades ? kCell : 0.0f)) {
            FindOpeningsReaching(slice);
            LayStacksBelow(slice[0].y);
            AddSlice(slice, fades);
        }
        LayStacksBelow(std::numeric_limits<float>::infinity());
        return std::move(_mesh);
    }

private:
    /// An edge that lets light in.
    struct Opening {
        Edge edge;
        float reach;
        Rect litArea;
    };

    /// Quads laid one on another from slice to slice, over which the shade changes evenly.
    struct Stack {
        Quad quad;
        Plane plane;
    };

    /// A large piece has many openings, and each lights only the slices near it: the others need not be asked about
    /// every corner of the slice's cells.
    void FindOpeningsReaching(const Outline::Trapezoid& slice) {
        // Rounding must lose no opening.
        const Rect bounds = Rect::Holding(slice).Grown(kCell);
        _reaching.clear();
        for (const Opening& opening : _openings) {
            if (opening.litArea.Overlaps(bounds)) _reaching.push_back(&opening);
        }
    }

    /// 0 at the open air, and 1 where the fade is complete. Of a point in the cell whose openings were last found.
    float DepthAt(Vec2 point) const {
        float depth = 1.0f;
        for (const Opening* opening : _reachingCell) {
            if (opening->litArea.Contains(point)) {
                depth = std::min(depth, Progress(opening->edge.DistanceTo(point), opening->reach));
            }
        }
        return depth;
    }

    Color ShadeAt(Vec2 point) const {
        const float light = 1.0f - DepthAt(point);
        return Lerp(_theme.depthColor, kWhite, light * light);
    }

    // Each corner asks only the openings that reach the cell, of those that reach the slice.
    void ShadeCorners(std::span<const Vec2> cell, std::vector<Color>& shades) {
        const Rect bounds = Rect::Holding(cell);
        _reachingCell.clear();
        for (const Opening* opening : _reaching) {
            if (opening->litArea.Overlaps(bounds)) _reachingCell.push_back(opening);
        }
        shades.clear();
        for (const Vec2 corner : cell) shades.push_back(ShadeAt(corner));
    }

    static bool Alike(Color a, Color b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), Color(kSameShade))); }

    static bool Fits(std::span<const Vec2> cell, std::span<const Color> shades, const Plane& plane) {
        for (size_t i = 0; i < cell.size(); ++i) {
            if (!Alike(shades[i], plane.At(cell[i]))) return false;
        }
        return true;
    }

    /// The shade over the cell, if it changes evenly across it.
    static std::optional<Plane> PlaneOf(std::span<const Vec2> cell, std::span<const Color> shades) {
        if (cell.size() < 3) return std::nullopt;
        // Through the first corner and the two that span the most with it.
        const Vec2 origin = cell[0];
        size_t first = 1;
        size_t second = 2;
        for (size_t i = 1; i < cell.size(); ++i) {
            for (size_t j = i + 1; j < cell.size(); ++j) {
                if (std::abs(Cross(cell[i] - origin, cell[j] - origin)) >
                    std::abs(Cross(cell[first] - origin, cell[second] - origin))) {
                    first = i;
                    second = j;
                }
            }
        }
        const Vec2 u = cell[first] - origin;
        const Vec2 v = cell[second] - origin;
        const float area = Cross(u, v);
        if (!(std::abs(area) > 0.0f)) return std::nullopt;
        const Color du = shades[first] - shades[0];
        const Color dv = shades[second] - shades[0];
        const Plane plane{origin, shades[0], (du * v.y - dv * u.y) / area, (dv * u.x - du * v.x) / area};
        if (!Fits(cell, shades, plane)) return std::nullopt;
        return plane;
    }

    /// Cuts the slice into cells a column wide, if it fades, and lays each run of them over which the shade changes
    /// evenly as one.
    void AddSlice(const Outline::Trapezoid& slice, bool cut) {
        constexpr float kNone = std::numeric_limits<float>::infinity();
        const float right = std::max(slice[1].x, slice[2].x);
        // What is left to look at; what is left to lay begins at `start`, and the run ends at `runEnd`.
        _ahead.assign(slice.begin(), slice.end());
        float start = -kNone;
        std::optional<Plane> run;
        float runEnd = 0.0f;
        const auto layRun = [&] {
            KeepBeside(slice, start, false, _rest);
            KeepBeside(_rest, runEnd, true, _piece);
            Lay(_piece, *run);
            start = runEnd;
        };
        for (int column = static_cast<int>(std::floor(std::min(slice[0].x, slice[3].x) / kCell)) + 1;
             cut && column * kCell < right; ++column) {
            const float x = column * kCell;
            KeepBeside(_ahead, x, true, _cell);
            KeepBeside(_ahead, x, false, _rest);
            std::swap(_ahead, _rest);
            if (_cell.size() < 3) continue;
            ShadeCorners(_cell, _shades);
            if (run && Fits(_cell, _shades, *run)) {
                runEnd = x;
                continue;
            }
            if (run) layRun();
            run = PlaneOf(_cell, _shades);
            runEnd = x;
            if (!run) {
                AddCell(_cell, _shades);
                start = x;
            }
        }
        if (_ahead.size() < 3) {
            if (run) layRun();
            return;
        }
        ShadeCorners(_ahead, _shades);
        if (run && Fits(_ahead, _shades, *run)) {
            KeepBeside(slice, start, false, _piece);
            return Lay(_piece, *run);
        }
        if (run) layRun();
        // What is left is what was not looked at.
        if (const std::optional<Plane> plane = PlaneOf(_ahead, _shades)) return Lay(_ahead, *plane);
        AddCell(_ahead, _shades);
    }

    void AddCell(std::span<const Vec2> cell, std::span<const Color> shades) {
        size_t corner = 0;
        AddConvex(_mesh, *_theme.fill, cell, [&](Vec2 point) { return MakeVertex(point, shades[corner++]); });
    }

    /// A quad may be stacked on, or wait for one; the rest goes straight into the mesh.
    void Lay(const Polygon& cell, const Plane& plane) {
        if (cell.size() < 3) return;
        const std::optional<Quad> quad = QuadOf(cell);
        if (!quad) {
            return AddConvex(_mesh, *_theme.fill, cell, [&](Vec2 point) { return MakeVertex(point, plane.At(point)); });
        }
        const auto inLine = [](Vec2 from, Vec2 middle, Vec2 to) {
            return std::abs(Cross(middle - from, to - from)) <= 1e-5f * Length(middle - from) * Length(to - from);
        };
        for (Stack& stack : _stacks) {
            Quad& below = stack.quad;
            if (below.topLeft == quad->bottomLeft && below.topRight == quad->bottomRight &&
                inLine(below.bottomLeft, below.topLeft, quad->topLeft) &&
                inLine(below.bottomRight, below.topRight, quad->topRight) &&
                Alike(plane.At(quad->topLeft), stack.plane.At(quad->topLeft)) &&
                Alike(plane.At(quad->topRight), stack.plane.At(quad->topRight))) {
                below.topLeft = quad->topLeft;
                below.topRight = quad->topRight;
                return;
            }
        }
        _stacks.push_back({*quad, plane});
    }

    /// The cell's corners as a quad, if it has a level bottom and top of some length, and no other corners.
    static std::optional<Quad> QuadOf(const Polygon& cell) {
        if (cell.size() != 4) return std::nullopt;
        const auto [low, high] = Rect::Holding(cell);
        std::vector<Vec2> bottom;
        std::vector<Vec2> top;
        for (const Vec2 corner : cell) {
            if (corner.y == low.y) bottom.push_back(corner);
            if (corner.y == high.y) top.push_back(corner);
        }
        if (bottom.size() != 2 || top.size() != 2) return std::nullopt;
        const auto byX = [](Vec2 a, Vec2 b) { return a.x < b.x; };
        std::sort(bottom.begin(), bottom.end(), byX);
        std::sort(top.begin(), top.end(), byX);
        if (!(bottom[0].x < bottom[1].x && top[0].x < top[1].x)) return std::nullopt;
        return Quad{bottom[0], bottom[1], top[1], top[0]};
    }

    /// Lays the stacks that no slice from `height` up can go on.
    void LayStacksBelow(float height) {
        std::erase_if(_stacks, [&](const Stack& stack) {
            if (stack.quad.topLeft.y >= height) return false;
            const auto& [bottomLeft, bottomRight, topRight, topLeft] = stack.quad;
            AddConvex(_mesh, *_theme.fill, std::array{bottomLeft, bottomRight, topRight, topLeft},
                      [&](Vec2 point) { return MakeVertex(point, stack.plane.At(point)); });
            return true;
        });
    }

    Vertex MakeVertex(Vec2 point, Color shade) const { return {point, point / _theme.fill->size, shade}; }

    const TerrainTheme& _theme;
    std::vector<Opening> _openings;
    std::vector<const Opening*> _reaching;
    std::vector<const Opening*> _reachingCell;
    std::vector<Stack> _stacks;
    // Kept from cell to cell, for their memory.
    Polygon _ahead, _rest, _cell, _piece;
    std::vector<Color> _shades;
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
