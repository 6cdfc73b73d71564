#pragma once

#include <vector>

#include "engine/physics/simulation/box2d_bridge.h"

namespace sim {

struct Shape;

/// The boxes of a tree's shapes again, sorted into the square cells of a grid, for the small areas that nearly all
/// queries ask about. A big scene's tree is deep, and its path down to a shape is a dozen trips to memory; a cell
/// keeps its boxes side by side. A box that spans many cells is kept apart, and every query looks at it.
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
        for (const Entry& entry : _wide) {
            if (b2TestOverlap(entry.box, area)) visit(*entry.shape);
        }
        for (int32_t y = span.y0; y <= span.y1; ++y) {
            for (int32_t x = span.x0; x <= span.x1; ++x) {
                const Cell* cell = Find(x, y);
                if (!cell) continue;
                for (const Entry& entry : cell->entries) {
                    if (!b2TestOverlap(entry.box, area)) continue;
                    // A box in several cells is met in each: only the cell where its overlap with the area begins
                    // visits it.
                    if (std::max(CellOf(entry.box.lowerBound.x), span.x0) != x ||
                        std::max(CellOf(entry.box.lowerBound.y), span.y0) != y)
                        continue;
                    visit(*entry.shape);
                }
            }
        }
        return true;
    }

private:
    static constexpr int64_t kMostCellsSearched = 16;

    struct Entry {
        b2AABB box;
        Shape* shape;
    };

    struct Cell {
        int32_t x = 0;
        int32_t y = 0;
        bool used = false;
        std::vector<Entry> entries;
    };

    /// The cells that a box reaches into, both ends included.
    struct Span {
        int64_t Cells() const { return (int64_t{x1} - x0 + 1) * (int64_t{y1} - y0 + 1); }
        bool operator==(const Span&) const = default;

        int32_t x0, y0, x1, y1;
    };

    static int32_t CellOf(float coordinate);
    static Span SpanOf(const b2AABB& box);
    static bool IsWide(const Span& span);
    static size_t Hash(int32_t x, int32_t y);

    const Cell* Find(int32_t x, int32_t y) const;
    Cell& Get(int32_t x, int32_t y);
    void Grow();
    template <class Change>
    void ForEachCell(const Span& span, Change change);

    std::vector<Cell> _cells;
    size_t _usedCells = 0;
    std::vector<Entry> _wide;
};

}  // namespace sim
