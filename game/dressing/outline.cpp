/*
 * Holds a polygon as anticlockwise edges, finds which stretches of them are open to the air, and
 * splits the inside into level slices. ExposedEdges gathers cuts from the other outlines through
 * AddCuts, then tests each piece between two cuts with Contains. Slices and Contains both choose
 * the edges that cross a height with Straddles and place them with XAt.
 */
#include "game/dressing/outline.h"

namespace {

/// Outlines nearer to each other than this count as touching.
constexpr float kTouching = 0.02f;
constexpr float kNegligible = 1e-4f;

float XAt(const Outline::Edge& edge, float y) {
    return Lerp(edge.from.x, edge.to.x, InverseLerp(edge.from.y, edge.to.y, y));
}

// Half open, so a corner exactly at `y` is not counted twice where the outline passes through it,
// and a level edge, which has no single x there, never counts.
bool Straddles(const Outline::Edge& edge, float y) { return (edge.from.y > y) != (edge.to.y > y); }

void SortAndThin(std::vector<float>& values) {
    std::sort(values.begin(), values.end());
    const auto coincide = [](float a, float b) { return b - a < kNegligible; };
    values.erase(std::unique(values.begin(), values.end(), coincide), values.end());
}

}  // namespace

float Outline::Edge::DistanceTo(Vec2 point) const {
    const Vec2 along = to - from;
    return Distance(point, Lerp(from, to, Dot(point - from, along) / Dot(along, along)));
}

Outline::Outline(std::vector<Vec2> points) {
    if (points.empty()) return;
    float area = 0.0f;
    // Twice the signed area, negative when clockwise. Measuring from the first point keeps
    // precision for outlines far from the origin.
    for (size_t i = 1; i < points.size(); ++i) area += Cross(points[i - 1] - points[0], points[i] - points[0]);
    if (area < 0.0f) std::reverse(points.begin(), points.end());

    _bounds = Rect::Holding(points);
    for (size_t i = 0; i < points.size(); ++i) {
        const Edge edge{points[i], points[(i + 1) % points.size()]};
        // A repeated point gives an edge without length, and DistanceTo and AddCuts divide by the
        // squared length.
        if (Distance(edge.from, edge.to) > kNegligible) _edges.push_back(edge);
    }
}

bool Outline::Contains(Vec2 point) const {
    const auto passesOnTheLeft = [&](const Edge& edge) {
        return Straddles(edge, point.y) && XAt(edge, point.y) < point.x;
    };
    return _bounds.Contains(point) && std::count_if(_edges.begin(), _edges.end(), passesOnTheLeft) % 2 == 1;
}

std::vector<Outline::Edge> Outline::ExposedEdges(std::span<const Outline> others) const {
    std::vector<Edge> exposed;
    for (const Edge& edge : _edges) {
        std::vector<float> cuts{0.0f, 1.0f};
        for (const Outline& other : others) other.AddCuts(edge, cuts);
        SortAndThin(cuts);
        // Thinning keeps the first of a close pair, so a cut at 0.99995 would have replaced the 1.
        cuts.back() = 1.0f;

        bool continues = false;
        for (size_t i = 1; i < cuts.size(); ++i) {
            const Edge piece{Lerp(edge.from, edge.to, cuts[i - 1]), Lerp(edge.from, edge.to, cuts[i])};
            // Cuts mark where coverage may change, so the middle speaks for the whole piece. The
            // nudge outward puts the point inside an outline that merely touches this edge.
            const Vec2 outside = (piece.from + piece.to) * 0.5f + edge.Outward() * kTouching;
            const bool open = std::none_of(others.begin(), others.end(), [&](const Outline& other) {
                return &other != this && other.Contains(outside);
            });
            if (open && continues) {
                exposed.back().to = piece.to;
            } else if (open) {
                exposed.push_back(piece);
            }
            continues = open;
        }
    }
    return exposed;
}

void Outline::AddCuts(const Edge& edge, std::vector<float>& cuts) const {
    const Vec2 along = edge.to - edge.from;
    for (const Edge& mine : _edges) {
        if (edge.DistanceTo(mine.from) <= kTouching) {
            cuts.push_back(Clamp01(Dot(mine.from - edge.from, along) / Dot(along, along)));
        }
        const float turn = Cross(along, mine.to - mine.from);
        // Parallel edges have no single crossing; the corners tested above cut where their overlap
        // begins or ends.
        if (std::abs(turn) < kNegligible) continue;
        const float crossing = Clamp01(Cross(mine.from - edge.from, mine.to - mine.from) / turn);
        if (mine.DistanceTo(edge.from + along * crossing) <= kTouching) cuts.push_back(crossing);
    }
}

std::vector<Outline::Trapezoid> Outline::Slices(float step) const {
    std::vector<float> heights;
    for (const Edge& edge : _edges) heights.push_back(edge.from.y);
    if (step > 0.0f) {
        // Rows are counted from height zero, not from the bottom: with a step of 0.35 and a bottom
        // at 1, the first is row 3, at 1.05.
        for (int row = static_cast<int>(std::ceil(_bounds.min.y / step)); row * step < _bounds.max.y; ++row) {
            heights.push_back(row * step);
        }
    }
    SortAndThin(heights);

    std::vector<Trapezoid> slices;
    for (size_t i = 1; i < heights.size(); ++i) {
        const float bottom = heights[i - 1];
        const float top = heights[i];
        const float middle = (bottom + top) * 0.5f;
        std::vector<Edge> walls = _edges;
        std::erase_if(walls, [&](const Edge& edge) { return !Straddles(edge, middle); });
        std::sort(walls.begin(), walls.end(),
                  [&](const Edge& a, const Edge& b) { return XAt(a, middle) < XAt(b, middle); });
        // From left to right, walls alternate between entering and leaving the inside, so a U
        // gives two slices at the height of its arms.
        for (size_t wall = 1; wall < walls.size(); wall += 2) {
            const Edge& left = walls[wall - 1];
            const Edge& right = walls[wall];
            slices.push_back({Vec2(XAt(left, bottom), bottom), Vec2(XAt(right, bottom), bottom),
                              Vec2(XAt(right, top), top), Vec2(XAt(left, top), top)});
        }
    }
    return slices;
}

std::vector<Vec2> KeepLeftOf(std::span<const Vec2> polygon, Vec2 from, Vec2 to) {
    std::vector<Vec2> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        const float sideOfA = Cross(to - from, a - from);
        const float sideOfB = Cross(to - from, b - from);
        if (sideOfA >= 0.0f) kept.push_back(a);
        // Strictly opposite sides only, so a corner on the line is not added twice. Sides of 1 and
        // -3 put the new corner a quarter of the way to `b`.
        if (sideOfA * sideOfB < 0.0f) kept.push_back(Lerp(a, b, sideOfA / (sideOfA - sideOfB)));
    }
    return kept;
}
