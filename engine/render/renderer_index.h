#pragma once

#include <vector>

#include "engine/render/bounds_table.h"
#include "engine/render/renderer.h"

/// Knows where every renderer is, and which of them are in view.
class RendererIndex {
public:
    /// Takes the renderer in, if it is new. Its bounds are looked at again before the next search.
    void Invalidate(Renderer& renderer);
    void Remove(Renderer& renderer);

    /// Appends the enabled renderers on those layers that touch the area.
    void Find(const Rect& area, LayerMask layers, std::vector<Renderer*>& found);

    /// Once a frame, with all that the cameras see; repeats do no harm. Raises the hooks of visibility.
    void SetSeen(std::span<Renderer* const> seen);

private:
    void RefreshBounds();

    BoundsTable _table;
    std::vector<Renderer*> _bySlot;
    std::vector<BoundsTable::Slot> _stale;
    std::vector<BoundsTable::Slot> _touched;
    std::vector<Ref<Renderer>> _visible;
    std::vector<Ref<Renderer>> _wasVisible;
    uint64_t _frame = 0;
};
