#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/ref.h"

/// Tells one method from another, whatever their types. Every lambda has the empty key.
class MethodKey {
public:
    template <class Method>
    explicit MethodKey(const Method& method) {
        if constexpr (std::is_member_function_pointer_v<Method>) {
            static_assert(sizeof method <= sizeof _bytes);
            std::memcpy(_bytes.data(), &method, sizeof method);
        }
    }

    bool operator==(const MethodKey&) const = default;

private:
    std::array<std::byte, 2 * sizeof(void*)> _bytes{};
};

/// A notification from code to code. A handler is an owner with one of its methods, or with a lambda; either may
/// leave the arguments out. Handlers run in the order added, and those of a destroyed owner are skipped.
template <class... Args>
class Event {
public:
    template <class Owner, class Method>
    void Add(Owner* owner, Method method) {
        Insert(owner, std::move(method), owner->Id());
    }

    /// For a component's OnEnable: the handler removes itself when the component is next disabled.
    template <class Owner, class Method>
    void AddWhileEnabled(Owner* owner, Method method) {
        Insert(owner, std::move(method), owner->EnabledSpan());
    }

    /// Removes the latest handler added with this pair, if there is one.
    template <class Method>
    void Remove(const Entity* owner, Method method) {
        const int found = FindLast(owner, MethodKey(method));
        if (found < 0) return;
        Handlers& handlers = Edit();
        handlers.erase(handlers.begin() + found);
    }

    void RemoveAll(const Entity* owner) {
        std::erase_if(Edit(), [&](const Handler& handler) { return handler.owner == owner->Id(); });
    }

    template <class Method>
    bool Has(const Entity* owner, Method method) const {
        return FindLast(owner, MethodKey(method)) >= 0;
    }

    bool HasHandlers() const { return _handlers && std::ranges::any_of(*_handlers, &Handler::IsAlive); }

    void Clear() { _handlers.reset(); }

    /// Works on the list as it stands now: what a handler adds or removes counts from the next raise.
    void Raise(Args... args) const {
        const std::shared_ptr<const Handlers> handlers = _handlers;
        if (!handlers) return;
        for (const Handler& handler : *handlers) {
            if (handler.IsAlive()) handler.call(*handler.owner.Find(), args...);
        }
    }

private:
    struct Handler {
        EntityId owner;
        EntityId lifetime;
        MethodKey method;
        std::function<void(Entity&, Args...)> call;

        bool IsAlive() const { return owner.Find() && lifetime.Find(); }
    };
    using Handlers = std::vector<Handler>;

    template <class Owner, class Method>
    void Insert(Owner* owner, Method method, EntityId lifetime) {
        const MethodKey key(method);
        auto call = [method = std::move(method)]([[maybe_unused]] Entity& self, [[maybe_unused]] Args... args) {
            if constexpr (!std::is_member_function_pointer_v<Method>) {
                if constexpr (std::is_invocable_v<Method, Args...>) {
                    method(args...);
                } else {
                    method();
                }
            } else if constexpr (std::is_invocable_v<Method, Owner&, Args...>) {
                (static_cast<Owner&>(self).*method)(args...);
            } else {
                (static_cast<Owner&>(self).*method)();
            }
        };
        Handlers& handlers = Edit();
        std::erase_if(handlers, [](const Handler& handler) { return !handler.IsAlive(); });
        handlers.push_back({owner->Id(), lifetime, key, std::move(call)});
    }

    int FindLast(const Entity* owner, MethodKey method) const {
        for (int i = _handlers ? static_cast<int>(_handlers->size()) - 1 : -1; i >= 0; --i) {
            const Handler& handler = (*_handlers)[i];
            if (handler.owner == owner->Id() && handler.method == method && handler.IsAlive()) return i;
        }
        return -1;
    }

    /// The list to change: a copy, if a raise is still going through the present one.
    Handlers& Edit() {
        if (_handlers.use_count() != 1) _handlers = std::make_shared<Handlers>(_handlers ? *_handlers : Handlers());
        return *_handlers;
    }

    std::shared_ptr<Handlers> _handlers;
};
