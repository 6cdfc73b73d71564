#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/math.h"

/// Many rectangles, and which of them touch a given one. Slots that were taken one after another are searched as a
/// block. That is all the structure it needs, because the things of one room come into being together.
class BoundsTable {
public:
    using Slot = uint32_t;
    /// Touches nothing.
    static constexpr Rect kNowhere{Vec2(kInfinity), Vec2(-kInfinity)};

    /// The new slot is nowhere.
    Slot Add();
    void Remove(Slot slot);
    void Set(Slot slot, const Rect& bounds);

    /// Appends in the order of the slots.
    void Query(const Rect& area, std::vector<Slot>& found);

private:
    static constexpr Slot kBlockSize = 32;

    struct Block {
        Rect bounds = kNowhere;
        bool isStale = false;
    };

    std::vector<Rect> _bounds;
    std::vector<Block> _blocks;
    /// A heap, lowest first, so that a scene loaded after another is again in order.
    std::vector<Slot> _free;
};
