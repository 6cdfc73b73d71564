#include "engine/physics/simulation/shape_grid.h"

#include <cmath>

namespace sim {
namespace {

/// A little more than the heroine is tall: a probe or a body's box mostly falls in one cell.
constexpr double kCellSize = 4.0;
/// A box that reaches into more cells than this, across or up, is kept apart.
constexpr int64_t kWidestSpan = 8;
/// Far enough for any scene, and no overflow when cells are counted.
constexpr double kFarthestCell = 1 << 30;

}  // namespace

int32_t ShapeGrid::CellOf(float coordinate) {
    const double cell = std::floor(coordinate / kCellSize);
    // In this order a NaN, which the queries never pass, still lands in some cell.
    return static_cast<int32_t>(std::max(-kFarthestCell, std::min(kFarthestCell, cell)));
}

ShapeGrid::Span ShapeGrid::SpanOf(const b2AABB& box) {
    return {CellOf(box.lowerBound.x), CellOf(box.lowerBound.y), CellOf(box.upperBound.x), CellOf(box.upperBound.y)};
}

bool ShapeGrid::IsWide(const Span& span) {
    return int64_t{span.x1} - span.x0 >= kWidestSpan || int64_t{span.y1} - span.y0 >= kWidestSpan;
}

size_t ShapeGrid::Hash(int32_t x, int32_t y) {
    const uint64_t key = uint64_t{static_cast<uint32_t>(x)} << 32 | static_cast<uint32_t>(y);
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ULL) >> 32);
}

const ShapeGrid::Cell* ShapeGrid::Find(int32_t x, int32_t y) const {
    if (_cells.empty()) return nullptr;
    const size_t mask = _cells.size() - 1;
    for (size_t slot = Hash(x, y) & mask;; slot = (slot + 1) & mask) {
        const Cell& cell = _cells[slot];
        if (!cell.used) return nullptr;
        if (cell.x == x && cell.y == y) return &cell;
    }
}

ShapeGrid::Cell& ShapeGrid::Get(int32_t x, int32_t y) {
    // Cells are never taken out: an emptied one is ready for whatever comes back to it.
    if (2 * (_usedCells + 1) > _cells.size()) Grow();
    const size_t mask = _cells.size() - 1;
    size_t slot = Hash(x, y) & mask;
    while (_cells[slot].used && (_cells[slot].x != x || _cells[slot].y != y)) slot = (slot + 1) & mask;

    Cell& cell = _cells[slot];
    if (!cell.used) {
        cell.x = x;
        cell.y = y;
        cell.used = true;
        ++_usedCells;
    }
    return cell;
}

void ShapeGrid::Grow() {
    std::vector<Cell> old(std::max<size_t>(64, _cells.size() * 2));
    std::swap(old, _cells);
    const size_t mask = _cells.size() - 1;
    for (Cell& cell : old) {
        if (!cell.used) continue;
        size_t slot = Hash(cell.x, cell.y) & mask;
        while (_cells[slot].used) slot = (slot + 1) & mask;
        _cells[slot] = std::move(cell);
    }
}

template <class Change>
void ShapeGrid::ForEachCell(const Span& span, Change change) {
    if (IsWide(span)) {
        change(_wide);
        return;
    }
    for (int32_t y = span.y0; y <= span.y1; ++y) {
        for (int32_t x = span.x0; x <= span.x1; ++x) change(Get(x, y).entries);
    }
}

void ShapeGrid::Insert(Shape& shape, const b2AABB& box) {
    ForEachCell(SpanOf(box), [&](std::vector<Entry>& entries) { entries.push_back({box, &shape}); });
}

void ShapeGrid::Remove(const Shape& shape, const b2AABB& box) {
    ForEachCell(SpanOf(box), [&](std::vector<Entry>& entries) {
        std::erase_if(entries, [&](const Entry& entry) { return entry.shape == &shape; });
    });
}

void ShapeGrid::Move(Shape& shape, const b2AABB& from, const b2AABB& to) {
    const Span span = SpanOf(to);
    if (SpanOf(from) != span) {
        Remove(shape, from);
        Insert(shape, to);
        return;
    }
    ForEachCell(span, [&](std::vector<Entry>& entries) {
        for (Entry& entry : entries) {
            if (entry.shape == &shape) entry.box = to;
        }
    });
}

}  // namespace sim
