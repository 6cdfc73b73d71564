/*
 * Keeps the components for one hook in running order and calls the hook on each. Add puts a
 * component among the newcomers, and the next Run merges them in before it starts, so the list
 * being walked does not grow under it. Components that no longer belong are dropped by Prune.
 */
#include "engine/scene/hook_list.h"

#include "engine/scene/component.h"

namespace {

constexpr size_t kFetchAhead = 64;

}  // namespace

void HookList::Add(Component& component) {
    // The bit stops a second listing, which would call the hook twice in a run. It stays set until
    // Prune, so a component that is disabled and enabled again before that keeps its one entry.
    if (!Belongs(component) || (component._listedFor & Component::Bit(_hook)) != 0) return;
    component._listedFor |= Component::Bit(_hook);
    _newcomers.push_back(&component);
}

void HookList::Run() {
    SortNewcomers();
    bool anyLeft = false;
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        // A big scene's components and objects are far apart in memory, and most calls touch both: fetch them ahead.
        // A move reads the object's first two cache lines.
        if (i + kFetchAhead < count) __builtin_prefetch(_components[i + kFetchAhead]);
        if (i + kFetchAhead / 2 < count) {
            const auto* object = reinterpret_cast<const char*>(&_components[i + kFetchAhead / 2]->Object());
            __builtin_prefetch(object);
            __builtin_prefetch(object + 64);
        }
        Component* component = _components[i];
        // Erasing here would shift the entries still to come, so the loop only notes that there is
        // something to prune. A component that has not started is passed over but stays listed.
        if (!Belongs(*component)) {
            anyLeft = true;
        } else if (component->_started) {
            component->Guarded([&] { (component->*_method)(); });
        }
    }
    if (anyLeft) Prune();
}

void HookList::Prune() {
    const auto leaves = [this](Component* component) {
        if (Belongs(*component)) return false;
        // Without this, Add would take the component for listed and ignore it when it is live
        // again.
        component->_listedFor &= ~Component::Bit(_hook);
        return true;
    };
    std::erase_if(_components, leaves);
    std::erase_if(_newcomers, leaves);
}

bool HookList::Belongs(const Component& component) const { return component._live && component.MayOverride(_hook); }

void HookList::SortNewcomers() {
    if (_newcomers.empty()) return;
    std::sort(_newcomers.begin(), _newcomers.end(), Component::RunsBefore);
    const auto middle = _components.insert(_components.end(), _newcomers.begin(), _newcomers.end());
    // The old entries are already in order, so only the newcomers need a full sort. On a tie the
    // older entry stays first.
    std::inplace_merge(_components.begin(), middle, _components.end(), Component::RunsBefore);
    _newcomers.clear();
}
