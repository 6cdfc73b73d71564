#pragma once

#include "engine/scene/component.h"

class FlagBehavior;

/// The scene's checkpoints, by id.
class FlagsPool : public Component {
public:
    static void Describe(Schema<FlagsPool>& schema);

    /// Nothing, after a warning, for an id that no flag has.
    FlagBehavior* GetFlag(int id) const;
    /// In the order of their ids.
    const std::vector<Ref<FlagBehavior>>& GetFlagList() const { return _flags; }
    Ref<FlagBehavior> GetStartFlagPoint() const { return _startPoint; }
    /// Lights the flags before this one, and puts them beyond touch.
    void ActiveArtOlderFlags(int currentId);

    static inline Ref<FlagsPool> instance;

    Event<> OnFlagActivated;

private:
    void OnLoaded() override;
    void Awake() override;

    Ref<FlagBehavior> _startPoint;
    /// Left empty, it is filled with the flags under `flagsRoot`, so that each level can place its own.
    std::vector<Ref<FlagBehavior>> _flags;
    Ref<SceneObject> flagsRoot;
    std::map<int, Ref<FlagBehavior>> _flagsDictionary;
};
