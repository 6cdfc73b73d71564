/*
 * Gives each entity a slot in one shared table and reuses freed slots through a linked list.
 */
#include "engine/scene/ref.h"

#include <stdexcept>

namespace {
constexpr uint32_t kNoSlot = UINT32_MAX;
}

constinit std::vector<Entity::Slot> Entity::_slots;
constinit uint32_t Entity::_firstFree = kNoSlot;

Entity::Entity() {
    if (_firstFree == kNoSlot) {
        _firstFree = static_cast<uint32_t>(_slots.size());
        _slots.push_back({nullptr, 1, kNoSlot});
    }
    Slot& slot = _slots[_firstFree];
    slot.entity = this;
    _id = {_firstFree, slot.generation};
    _firstFree = slot.nextFree;
}

Entity::~Entity() { Retire(); }

void Entity::Retire() {
    if (_id.generation == 0) return;
    // Raising the generation cuts off old ids: {3, 1} finds nothing once slot 3 holds generation
    // 2, even with a new entity in it.
    _slots[_id.index] = {nullptr, _id.generation + 1, _firstFree};
    _firstFree = _id.index;
    _id = {};
}

void ThrowEmptyReference() { throw std::runtime_error("used an empty reference"); }
