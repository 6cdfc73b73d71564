/*
 * Keeps the living overlays in one list, sorted by order.
 */
#include "engine/render/overlay.h"

namespace {

std::vector<Overlay*> overlays;

}  // namespace

Overlay::Overlay(int order) : _order(order) {
    // Inserting before the first higher order keeps equal orders in order of creation.
    const auto later = std::find_if(overlays.begin(), overlays.end(), [&](Overlay* o) { return o->_order > order; });
    overlays.insert(later, this);
}

Overlay::~Overlay() { std::erase(overlays, this); }

std::span<Overlay* const> Overlay::All() { return overlays; }
