#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

/// A component that is on its type's list for as long as it is enabled.
template <class T>
class Listed : public Component {
public:
    /// In the order they were enabled.
    static std::span<T* const> All() { return _all; }

protected:
    void OnEnable() override { _all.push_back(static_cast<T*>(this)); }
    // From the back, where a scene that is being taken down finds each at once.
    void OnDisable() override { _all.erase(std::find(_all.rbegin(), _all.rend(), this).base() - 1); }

private:
    static inline std::vector<T*> _all;
};
