/*
 * Tracks renderers' world bounds lazily and tells them when they enter or leave view. Invalidate
 * merely queues a slot, and the next Find works the queue off before it searches. SetSeen then
 * compares this frame's renderers with those of the frame before.
 */
#include "engine/render/renderer_index.h"

void RendererIndex::Invalidate(Renderer& renderer) {
    if (!renderer._slot) {
        renderer._slot = _table.Add();
        _bySlot.resize(std::max<size_t>(_bySlot.size(), *renderer._slot + 1));
        _bySlot[*renderer._slot] = &renderer;
    }
    renderer._boundsAreStale = true;
    _stale.push_back(*renderer._slot);
}

void RendererIndex::Remove(Renderer& renderer) {
    if (!renderer._slot) return;
    _table.Remove(*renderer._slot);
    _bySlot[*renderer._slot] = nullptr;
    renderer._slot.reset();
}

void RendererIndex::RefreshBounds() {
    for (const BoundsTable::Slot slot : _stale) {
        Renderer* renderer = _bySlot[slot];
        // The renderer may have been removed after its slot was queued.
        if (!renderer) continue;
        // A disabled renderer keeps its slot but lies nowhere, so no search finds it.
        _table.Set(slot, renderer->IsLive() ? renderer->Bounds() : BoundsTable::kNowhere);
        renderer->_boundsAreStale = false;
    }
    _stale.clear();
}

void RendererIndex::Find(const Rect& area, LayerMask layers, std::vector<Renderer*>& found) {
    RefreshBounds();
    _touched.clear();
    _table.Query(area, _touched);
    for (const BoundsTable::Slot slot : _touched) {
        Renderer* renderer = _bySlot[slot];
        if (renderer && layers.Has(renderer->Object().Layer())) found.push_back(renderer);
    }
}

void RendererIndex::SetSeen(std::span<Renderer* const> seen) {
    ++_frame;
    std::swap(_visible, _wasVisible);
    _visible.clear();
    for (Renderer* renderer : seen) {
        // The first sighting stamps the frame number, so a repeat finds it there and is skipped.
        if (std::exchange(renderer->_lastSeen, _frame) != _frame) _visible.emplace_back(renderer);
    }

    for (const Ref<Renderer>& renderer : _wasVisible) {
        // The reference is empty if the renderer was destroyed since the last frame.
        if (!renderer || renderer->_lastSeen == _frame) continue;
        renderer->_visible = false;
        renderer->Object().SendVisibility(false);
    }
    for (const Ref<Renderer>& renderer : _visible) {
        if (!std::exchange(renderer->_visible, true)) renderer->Object().SendVisibility(true);
        renderer->OnSeen();
    }
}
