/*
 * Indexes the checkpoints by flagID and passes their activations on as one event. OnLoaded
 * prepares the list and the dictionary behind GetFlag; Awake keeps the first pool as the instance,
 * and a later one destroys its object without subscribing.
 */
#include "game/core/save/flags_pool.h"

#include "game/core/save/flag_behavior.h"

REGISTER_COMPONENT(FlagsPool);

void FlagsPool::Describe(Schema<FlagsPool>& schema) {
    schema.Field("_startPoint", &FlagsPool::_startPoint);
    schema.Field("_flags", &FlagsPool::_flags);
    schema.Field("flagsRoot", &FlagsPool::flagsRoot);
}

void FlagsPool::OnLoaded() {
    if (_flags.empty() && flagsRoot) {
        for (FlagBehavior* flag : flagsRoot->GetAllInChildren<FlagBehavior>(true)) _flags.emplace_back(flag);
        // Only a gathered list is sorted. One filled in the scene keeps its own order, which
        // ActiveArtOlderFlags then follows.
        std::sort(_flags.begin(), _flags.end(), [](const auto& a, const auto& b) { return a->flagID < b->flagID; });
    }
    for (const Ref<FlagBehavior>& flag : _flags) {
        Require(_flagsDictionary.emplace(flag->flagID, flag).second,
                fmt::format("two flags have the id {}", flag->flagID));
    }
}

void FlagsPool::Awake() {
    if (instance) {
        Object().Destroy();
        return;
    }
    instance = this;
    for (const Ref<FlagBehavior>& flag : _flags) flag->OnActivated.Add(this, [this] { OnFlagActivated.Raise(); });
}

FlagBehavior* FlagsPool::GetFlag(int id) const {
    const auto found = _flagsDictionary.find(id);
    if (found != _flagsDictionary.end()) return found->second.Get();
    Log::Warning("Flag ID not found: {}", id);
    return nullptr;
}

void FlagsPool::ActiveArtOlderFlags(int currentId) {
    // Older means earlier in the list. With ids 1, 2, 3 and currentId 3, indexes 0 and 1 are
    // played silently and switched off, and index 2 ends the loop as the current flag.
    for (int i = 0; i < currentId && i < std::ssize(_flags) && _flags[i]->flagID != currentId; ++i) {
        _flags[i]->ActiveArt(false);
        _flags[i]->Object().SetActive(false);
    }
}
