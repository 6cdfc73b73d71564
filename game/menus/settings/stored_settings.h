#pragma once

#include "game/core/save/save_manager.h"

using SaveKeys = SaveManager::SaveKeys;

inline constexpr float kDefaultBrightness = 0.0f;
inline constexpr float kDefaultDialogueSize = 1.1f;

/// A stored index into a list of `count` entries. One outside the list counts as the default.
inline int LoadIndex(std::string_view key, size_t count, int fallback = 0) {
    const int last = static_cast<int>(count) - 1;
    const int stored = SaveStore().Get(key, fallback);
    return stored >= 0 && stored <= last ? stored : Clamp(fallback, 0, last);
}
