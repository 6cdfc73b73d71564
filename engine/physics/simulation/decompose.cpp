/*
 * Cuts an outline into triangles by clipping ears, then merges neighbouring triangles back into
 * larger convex pieces. Decompose runs the steps in a fixed order: straight corners go first, then
 * crossing outlines are turned away, and the winding is made anticlockwise. Triangulate and Absorb
 * depend on that winding, since both take a left turn to be a convex corner. Failure at a step
 * shows as an empty result.
 */
#include "engine/physics/simulation/convex.h"

namespace sim {
namespace {

using Outline = std::vector<Vec2>;

/// Corners that bend by less than this sine count as straight.
constexpr float kStraight = 1e-4f;

Vec2 At(const Outline& outline, size_t index) { return outline[index % outline.size()]; }

/// The sine of the turn at that corner: positive to the left.
float Turn(const Outline& outline, size_t corner) {
    const Vec2 point = outline[corner];
    // The corner before is reached by adding size - 1, because subtracting 1 from an unsigned 0
    // would wrap.
    return Cross(Normalized(point - At(outline, corner + outline.size() - 1)),
                 Normalized(At(outline, corner + 1) - point));
}

/// A repeated point makes no turn either, so it goes too.
void DropStraightCorners(Outline& outline) {
    // A corner that doubles straight back has a sine of zero as well, so spikes go and an outline
    // of two points empties altogether.
    size_t corner = 0;
    while (corner < outline.size()) {
        if (std::abs(Turn(outline, corner)) >= kStraight) {
            ++corner;
            continue;
        }
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(corner));
        // Removing a point changes the turn at both of its neighbours, one of which may have
        // passed already, so the scan starts over.
        corner = 0;
    }
}

bool Straddles(Vec2 from, Vec2 to, Vec2 a, Vec2 b) {
    return Cross(to - from, a - from) * Cross(to - from, b - from) < 0.0f;
}

bool CrossesItself(const Outline& outline) {
    for (size_t i = 0; i < outline.size(); ++i) {
        // Sides that share a corner give a product of exactly zero in Straddles, so the last side
        // against the first needs no special case.
        for (size_t j = i + 2; j < outline.size(); ++j) {
            if (Straddles(outline[i], At(outline, i + 1), outline[j], At(outline, j + 1)) &&
                Straddles(outline[j], At(outline, j + 1), outline[i], At(outline, i + 1))) {
                return true;
            }
        }
    }
    return false;
}

bool IsClockwise(const Outline& outline) {
    float doubleArea = 0.0f;
    for (size_t i = 1; i < outline.size(); ++i) {
        // Measuring from the first point instead of the origin keeps the products small for
        // outlines that lie far out.
        doubleArea += Cross(outline[i] - outline[0], At(outline, i + 1) - outline[0]);
    }
    return doubleArea < 0.0f;
}

Outline TriangleAt(const Outline& outline, size_t corner) {
    return {At(outline, corner + outline.size() - 1), outline[corner], At(outline, corner + 1)};
}

bool IsEar(const Outline& outline, size_t corner) {
    if (Turn(outline, corner) <= 0.0f) return false;
    const Outline triangle = TriangleAt(outline, corner);
    return std::none_of(outline.begin(), outline.end(), [&](Vec2 point) {
        for (size_t i = 0; i < 3; ++i) {
            // Points equal to a triangle corner are exempt, while one on an edge counts as inside
            // and spoils the ear.
            if (point == triangle[i] || Cross(At(triangle, i + 1) - triangle[i], point - triangle[i]) < 0.0f) {
                return false;
            }
        }
        return true;
    });
}

/// Takes the ear with the shortest cut first, which avoids slivers.
std::vector<Outline> Triangulate(Outline outline) {
    std::vector<Outline> triangles;
    while (outline.size() >= 3) {
        std::optional<size_t> best;
        float shortest = kInfinity;
        for (size_t corner = 0; corner < outline.size(); ++corner) {
            const float cut = Distance(At(outline, corner + outline.size() - 1), At(outline, corner + 1));
            // The cheap length test comes first, as IsEar scans the whole outline.
            if (cut >= shortest || !IsEar(outline, corner)) continue;
            shortest = cut;
            best = corner;
        }
        // With no ear left, the triangles found so far are dropped too, so a partial result never
        // gets out.
        if (!best) return {};
        triangles.push_back(TriangleAt(outline, *best));
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(*best));
        DropStraightCorners(outline);
    }
    return triangles;
}

bool FitsOnePiece(const Outline& outline) {
    for (size_t corner = 0; corner < outline.size(); ++corner) {
        if (Turn(outline, corner) < 0.0f) return false;
    }
    // This limit also keeps the copy into the fixed array of Convex within bounds.
    return outline.size() <= Convex::kMaxPoints;
}

/// Adds `other` to `piece` if they share a side and stay convex together.
bool Absorb(Outline& piece, const Outline& other) {
    for (size_t i = 0; i < piece.size(); ++i) {
        for (size_t j = 0; j < other.size(); ++j) {
            // Both outlines run anticlockwise, so a shared side appears in opposite directions.
            // Exact comparison works because points are only ever copied.
            if (piece[i] != At(other, j + 1) || At(piece, i + 1) != other[j]) continue;

            // Each loop leaves out one end of the shared side, which the other supplies: triangles
            // (0,0) (1,0) (1,1) and (0,0) (1,1) (0,1) join into the four corners of the square.
            Outline joined;
            for (size_t k = 1; k < piece.size(); ++k) joined.push_back(At(piece, i + k));
            for (size_t k = 1; k < other.size(); ++k) joined.push_back(At(other, j + k));
            DropStraightCorners(joined);
            if (!FitsOnePiece(joined)) return false;
            piece = std::move(joined);
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<Convex> Decompose(std::span<const Vec2> points) {
    if (!std::all_of(points.begin(), points.end(), [](Vec2 point) { return IsSane(point); })) return {};

    Outline outline(points.begin(), points.end());
    DropStraightCorners(outline);
    if (CrossesItself(outline)) return {};
    if (IsClockwise(outline)) std::reverse(outline.begin(), outline.end());

    std::vector<Outline> remaining = Triangulate(outline);
    std::vector<Convex> pieces;
    while (!remaining.empty()) {
        // Taken out of the list first, so that it is not compared with itself. Passes repeat until
        // one absorbs nothing, since each gain can expose a side that an earlier candidate shares.
        Outline grown = std::move(remaining.back());
        remaining.pop_back();
        while (std::erase_if(remaining, [&](const Outline& other) { return Absorb(grown, other); }) > 0) continue;

        Convex& piece = pieces.emplace_back();
        std::copy(grown.begin(), grown.end(), piece.points.begin());
        piece.count = static_cast<int>(grown.size());
        piece.radius = kSkin;
    }
    return pieces;
}

}  // namespace sim
