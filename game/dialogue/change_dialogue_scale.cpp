#include "game/core/save/save_manager.h"

/// Gives a dialog the size that the player chose in the settings, each time it opens.
class ChangeDialogueScale : public Component {
private:
    static constexpr float kDefaultSize = 1.1f;
    // The ends of the slider in the settings. A damaged save must not make the story unreadable.
    static constexpr float kSmallest = 0.8f;
    static constexpr float kLargest = 1.3f;

    void OnEnable() override {
        const float size = SaveStore().Get(SaveManager::SaveKeys::kDialogueSize, kDefaultSize);
        Object().SetLocalScale3(Vec3(Clamp(size, kSmallest, kLargest)));
    }
};

REGISTER_COMPONENT(ChangeDialogueScale);
