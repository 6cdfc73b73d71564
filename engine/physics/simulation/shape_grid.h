#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/physics/simulation/box2d_bridge.h"

namespace sim {

struct Shape;

/// The boxes of a tree's shapes again, sorted into the square cells of a grid, for the small areas that nearly all
/// queries ask about. A big scene's tree is deep, and its path down to a shape is a dozen trips to memory; a cell
/// keeps its boxes side by side, and the cells lie row by row, so that neighbours in the scene are neighbours in
/// memory. A box that spans many cells, or lies too far from the others, is kept apart and every query looks at it.
class ShapeGrid {
public:
    void Insert(Shape& shape, const b2AABB& box);
    void Remove(const Shape& shape, const b2AABB& box);
    void Move(Shape& shape, const b2AABB& from, const b2AABB& to);

    /// Visits each shape whose box overlaps the area once, in no particular order. False, visiting nothing, if the
    /// area covers more cells than the tree would take to search.
    template <class Visit>
    bool ForEachOverlapping(const b2AABB& area, Visit& visit) const {
        const Span span = SpanOf(area);
        if (span.Cells() > kMostCellsSearched) return false;
        _apart.ForEach([&](const Entry& entry) {
            if (b2TestOverlap(entry.box, area)) visit(*entry.shape);
        });
        const Span covered = span.Within(_region);
        for (int32_t y = covered.y0; y <= covered.y1; ++y) {
            for (int32_t x = covered.x0; x <= covered.x1; ++x) {
                _cells[IndexOf(x, y)].ForEach([&](const Entry& entry) {
                    if (!b2TestOverlap(entry.box, area)) return;
                    // A box in several cells is met in each: only the cell where its overlap with the area begins
                    // visits it.
                    if (std::max(CellOf(entry.box.lowerBound.x), span.x0) != x ||
                        std::max(CellOf(entry.box.lowerBound.y), span.y0) != y)
                        return;
                    visit(*entry.shape);
                });
            }
        }
        return true;
    }

private:
    static constexpr int64_t kMostCellsSearched = 16;
    /// A little more than the heroine is tall: a probe or a body's box mostly falls in one cell.
    static constexpr double kCellSize = 4.0;
    /// Far enough for any scene, and no overflow when cells are counted.
    static constexpr double kFarthestCell = 1 << 30;

    struct Entry {
        b2AABB box;
        Shape* shape;
    };

    /// The boxes in one cell. The first two lie in the cell itself, which is one cache line, so that a query in an
    /// uncrowded part of the scene reads nothing but the grid to find them. The rest lie in a list of their own.
    class alignas(64) Cell {
    public:
        template <class Visit>
        void ForEach(const Visit& visit) const {
            Each(*this, visit);
        }
        /// `change` may alter a box but not its shape.
        template <class Change>
        void ForEach(const Change& change) {
            Each(*this, change);
        }
        void Add(const Entry& entry);
        /// False if the shape has no box here.
        bool Remove(const Shape& shape);

    private:
        static constexpr uint32_t kHeld = 2;

        template <class Self, class Visit>
        static void Each(Self& cell, const Visit& visit) {
            for (uint32_t i = 0; i < std::min(cell._count, kHeld); ++i) visit(cell._held[i]);
            if (cell._more) {
                for (auto& entry : *cell._more) visit(entry);
            }
        }

        std::array<Entry, kHeld> _held;
        uint32_t _count = 0;
        std::unique_ptr<std::vector<Entry>> _more;
    };
    static_assert(sizeof(Cell) == 64);

    /// The cells from (x0, y0) to (x1, y1), both included. Empty if x1 < x0 or y1 < y0.
    struct Span {
        int64_t Cells() const {
            return std::max<int64_t>(0, int64_t{x1} - x0 + 1) * std::max<int64_t>(0, int64_t{y1} - y0 + 1);
        }
        bool Contains(const Span& other) const {
            return x0 <= other.x0 && other.x1 <= x1 && y0 <= other.y0 && other.y1 <= y1;
        }
        Span Within(const Span& bounds) const {
            return {std::max(x0, bounds.x0), std::max(y0, bounds.y0), std::min(x1, bounds.x1), std::min(y1, bounds.y1)};
        }
        bool operator==(const Span&) const = default;

        int32_t x0, y0, x1, y1;
    };

    /// Asked of every box that a query meets, and so worked out inline, with no call to round down.
    static int32_t CellOf(float coordinate) {
        // Clamped before it is rounded down. A NaN, which the queries never pass, still lands in some cell.
        const double cell = std::max(-kFarthestCell, std::min(kFarthestCell, coordinate / kCellSize));
        const auto whole = static_cast<int32_t>(cell);
        return cell < whole ? whole - 1 : whole;
    }
    static Span SpanOf(const b2AABB& box);
    static bool IsWide(const Span& span);

    size_t IndexOf(int32_t x, int32_t y) const {
        return static_cast<size_t>(y - _region.y0) * static_cast<size_t>(_region.x1 - _region.x0 + 1) +
               static_cast<size_t>(x - _region.x0);
    }
    /// False if the region would grow too large, and the box must be kept apart.
    bool Reach(const Span& span);
    /// Calls `change` on every cell in the span. False, calling nothing, if its boxes are kept apart.
    template <class Change>
    bool ForEachCell(const Span& span, Change change);

    /// The cells that the grid has, which grow to take in what is inserted.
    Span _region{0, 0, -1, -1};
    std::vector<Cell> _cells;
    Cell _apart;
};

}  // namespace sim
