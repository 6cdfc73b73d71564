#include "engine/physics/simulation/shape_grid.h"

namespace sim {
namespace {

/// A box that reaches into more cells than this, across or up, is kept apart.
constexpr int64_t kWidestSpan = 8;
/// Some megabytes, for a scene far larger than any level. Beyond it, what lies far out is kept apart.
constexpr int64_t kMostCells = int64_t{1} << 17;

}  // namespace

ShapeGrid::Span ShapeGrid::SpanOf(const b2AABB& box) {
    return {CellOf(box.lowerBound.x), CellOf(box.lowerBound.y), CellOf(box.upperBound.x), CellOf(box.upperBound.y)};
}

bool ShapeGrid::IsWide(const Span& span) {
    return int64_t{span.x1} - span.x0 >= kWidestSpan || int64_t{span.y1} - span.y0 >= kWidestSpan;
}

bool ShapeGrid::Reach(const Span& span) {
    if (_region.Contains(span)) return true;
    const bool empty = _region.Cells() == 0;
    int64_t x0 = empty ? span.x0 : std::min(_region.x0, span.x0);
    int64_t y0 = empty ? span.y0 : std::min(_region.y0, span.y0);
    int64_t x1 = empty ? span.x1 : std::max(_region.x1, span.x1);
    int64_t y1 = empty ? span.y1 : std::max(_region.y1, span.y1);
    const int64_t width = x1 - x0 + 1;
    const int64_t height = y1 - y0 + 1;
    if (width * height > kMostCells) return false;
    // It grows by half as much again on each side where it grows, so that however a scene's boxes come, the cells
    // move house a few times only.
    if (!empty && (width + width / 2) * (height + height / 2) <= kMostCells) {
        if (x0 < _region.x0) x0 -= width / 2;
        if (x1 > _region.x1) x1 += width / 2;
        if (y0 < _region.y0) y0 -= height / 2;
        if (y1 > _region.y1) y1 += height / 2;
    }

    const Span old = _region;
    std::vector<Cell> cells(static_cast<size_t>((x1 - x0 + 1) * (y1 - y0 + 1)));
    std::swap(cells, _cells);
    _region = {static_cast<int32_t>(x0), static_cast<int32_t>(y0), static_cast<int32_t>(x1), static_cast<int32_t>(y1)};
    size_t index = 0;
    for (int32_t y = old.y0; y <= old.y1; ++y) {
        for (int32_t x = old.x0; x <= old.x1; ++x) _cells[IndexOf(x, y)] = std::move(cells[index++]);
    }
    return true;
}

template <class Change>
bool ShapeGrid::ForEachCell(const Span& span, Change change) {
    if (IsWide(span) || !_region.Contains(span)) return false;
    for (int32_t y = span.y0; y <= span.y1; ++y) {
        for (int32_t x = span.x0; x <= span.x1; ++x) change(_cells[IndexOf(x, y)]);
    }
    return true;
}

void ShapeGrid::Cell::Add(const Entry& entry) {
    if (_count < kHeld) {
        _held[_count] = entry;
    } else {
        if (!_more) _more = std::make_unique<std::vector<Entry>>();
        _more->push_back(entry);
    }
    ++_count;
}

bool ShapeGrid::Cell::Remove(const Shape& shape) {
    // The others keep their order, each moving down into the place that was freed before it.
    uint32_t kept = 0;
    Each(*this, [&](Entry& entry) {
        if (entry.shape == &shape) return;
        Entry& place = kept < kHeld ? _held[kept] : (*_more)[kept - kHeld];
        place = entry;
        ++kept;
    });
    if (kept == _count) return false;
    _count = kept;
    if (_more) {
        if (_count <= kHeld) {
            _more.reset();
        } else {
            _more->resize(_count - kHeld);
        }
    }
    return true;
}

void ShapeGrid::Insert(Shape& shape, const b2AABB& box) {
    const Span span = SpanOf(box);
    const auto add = [&](Cell& cell) { cell.Add({box, &shape}); };
    if (IsWide(span) || !Reach(span) || !ForEachCell(span, add)) add(_apart);
}

void ShapeGrid::Remove(const Shape& shape, const b2AABB& box) {
    // A box kept apart for lying far out stays apart when the cells grow to reach it.
    bool found = false;
    const auto drop = [&](Cell& cell) { found |= cell.Remove(shape); };
    ForEachCell(SpanOf(box), drop);
    if (!found) drop(_apart);
}

void ShapeGrid::Move(Shape& shape, const b2AABB& from, const b2AABB& to) {
    const Span span = SpanOf(to);
    if (SpanOf(from) != span) {
        Remove(shape, from);
        Insert(shape, to);
        return;
    }
    bool found = false;
    const auto update = [&](Cell& cell) {
        cell.ForEach([&](Entry& entry) {
            if (entry.shape != &shape) return;
            entry.box = to;
            found = true;
        });
    };
    ForEachCell(span, update);
    if (!found) update(_apart);
}

}  // namespace sim
