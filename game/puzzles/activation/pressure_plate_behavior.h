#pragma once

#include "engine/scene/component.h"
#include "game/core/framework/do_s_action.h"

class Objects;
class SpriteRenderer;

/// A plate that is on while the heroine, or any loose body, is in its trigger.
class PressurePlateBehavior : public Component {
public:
    static void Describe(Schema<PressurePlateBehavior>& schema);

    void SetLever(bool on);
    /// Off at once, whatever stands on it, and nothing is told.
    void ResetPressurePlate();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<Objects> objectsToDoAction;
    bool activated = false;
    Ref<SpriteRenderer> buttonActive;
    DoSAction DoActionOnActive;
    DoSAction DoActionOnDesactive;
    // Content may set these, but nothing depends on them.
    Ref<Objects> parentObject;
    bool followObject = false;

    std::vector<Ref<SceneObject>> _onPlate;
};
