/*
 * Hands out slots for rectangles and finds those that overlap an area, skipping whole blocks of
 * 32. Changes only mark a block stale; the next Query rebuilds its bounds before relying on them.
 */
#include "engine/render/bounds_table.h"

BoundsTable::Slot BoundsTable::Add() {
    if (_free.empty()) {
        // Rising numbers are a heap as they stand.
        for (Slot i = 0; i < kBlockSize; ++i) _free.push_back(static_cast<Slot>(_bounds.size()) + i);
        _bounds.resize(_bounds.size() + kBlockSize, kNowhere);
        _blocks.emplace_back();
    }
    // Moves the lowest free slot to the back, where it can be popped.
    std::pop_heap(_free.begin(), _free.end(), std::greater{});
    const Slot slot = _free.back();
    _free.pop_back();
    return slot;
}

// Call it once per slot taken: a second call would list the slot as free twice, and two owners
// would get it.
void BoundsTable::Remove(Slot slot) {
    Set(slot, kNowhere);
    _free.push_back(slot);
    std::push_heap(_free.begin(), _free.end(), std::greater{});
}

void BoundsTable::Set(Slot slot, const Rect& bounds) {
    // A NaN must not reach the block's bounds, where it would hide the neighbours too.
    _bounds[slot] = bounds.Overlaps(bounds) ? bounds : kNowhere;
    _blocks[slot / kBlockSize].isStale = true;
}

void BoundsTable::Query(const Rect& area, std::vector<Slot>& found) {
    for (Slot first = 0; first < _bounds.size(); first += kBlockSize) {
        Block& block = _blocks[first / kBlockSize];
        if (block.isStale) {
            // Clears the stale mark and starts from inside-out infinite bounds, which the first
            // real rectangle replaces.
            block = {};
            for (const Rect& bounds : std::span(_bounds).subspan(first, kBlockSize)) {
                block.bounds = {glm::min(block.bounds.min, bounds.min), glm::max(block.bounds.max, bounds.max)};
            }
        }
        if (!block.bounds.Overlaps(area)) continue;
        for (Slot slot = first; slot < first + kBlockSize; ++slot) {
            if (_bounds[slot].Overlaps(area)) found.push_back(slot);
        }
    }
}
