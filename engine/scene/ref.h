#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

class Entity;

struct EntityId {
    uint32_t index = 0;
    uint32_t generation = 0;  // no entity has generation 0

    /// The entity, or nothing once it is gone.
    Entity* Find() const;
    /// Starts bringing in what Find will read, for a walk over many entities that knows which comes next.
    void FetchAhead() const;
    bool operator==(const EntityId&) const = default;
};

/// Anything that a Ref can point to or that can own an event's handler. For the main thread only.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    EntityId Id() const { return _id; }

protected:
    /// Empties every Ref to this, ahead of its deletion.
    void Retire();

private:
    friend struct EntityId;

    struct Slot {
        Entity* entity;
        uint32_t generation;
        uint32_t nextFree;
    };
    static std::vector<Slot> _slots;
    static uint32_t _firstFree;

    EntityId _id;
};

inline Entity* EntityId::Find() const {
    if (generation == 0) return nullptr;
    const Entity::Slot& slot = Entity::_slots[index];
    return slot.generation == generation ? slot.entity : nullptr;
}

inline void EntityId::FetchAhead() const {
    if (generation != 0) __builtin_prefetch(&Entity::_slots[index]);
}

/// Abandons the hook, routine or handler that is running. The engine logs which one it was, and the game goes on.
[[noreturn]] void ThrowEmptyReference();

/// A reference that reads as empty once its target is destroyed. T may be incomplete where the field is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _id(target ? static_cast<const Entity*>(target)->Id() : EntityId{}) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _id(other.Id()) {}

    T* Get() const { return static_cast<T*>(_id.Find()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmptyReference();
        return *target;
    }

    explicit operator bool() const { return _id.Find() != nullptr; }
    EntityId Id() const { return _id; }

    /// Two references whose targets are both gone are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _id.Find() == other.Id().Find();
    }
    bool operator==(const T* target) const { return Get() == target; }

private:
    EntityId _id;
};
