#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

/// Switches a room's art on while a camera sees the renderer beside it, one object a frame to spread the cost.
class VisibleEnable : public Component {
public:
    static void Describe(Schema<VisibleEnable>& schema);

    Event<> OnVisibleEnable;
    Event<> OnVisibleDisable;

private:
    void Awake() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
    Routine SwitchOn();
    Routine SwitchOff();

    std::vector<Ref<SceneObject>> objectToActive;
};
