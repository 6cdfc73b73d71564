#pragma once

#include <vector>

#include "engine/scene/hook.h"

class Component;

/// The live components that override one of the three update hooks, in the order in which they run.
class HookList {
public:
    HookList(Hook hook, void (Component::*method)()) : _hook(hook), _method(method) {}

    void Add(Component& component);
    /// Those added during the run wait for the next.
    void Run();
    /// Drops the components that are no longer live, which must happen before any of them is deleted.
    void Prune();

private:
    bool Belongs(const Component& component) const;
    void SortNewcomers();

    Hook _hook;
    void (Component::*_method)();
    std::vector<Component*> _components;
    std::vector<Component*> _newcomers;
};
