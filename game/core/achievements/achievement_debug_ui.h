#pragma once

#include "engine/scene/component.h"

class Text;

/// The banner that slides in with the name of each achievement won, one at a time.
class AchievementDebugUI : public Component {
public:
    static void Describe(Schema<AchievementDebugUI>& schema);

    void ActiveAchevement(std::string name);

    static inline Ref<AchievementDebugUI> instance;

private:
    void Awake() override { instance = this; }
    Routine ShowQueue();
    Routine Slide(Vec3 from, Vec3 to);

    Ref<SceneObject> displayPanel;
    Ref<Text> text;
    /// The panel's local position when hidden, and when shown.
    Vec3 initialPosition{0.0f};
    Vec3 finalPosition{0.0f};
    float duration = 3.0f;
    bool isEnabled = false;

    std::vector<std::string> queueStrings;
    RoutineHandle animCoroutine;
};
