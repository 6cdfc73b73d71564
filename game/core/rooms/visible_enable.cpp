/*
 * Keeps the listed objects off from Awake, then switches them on in list order and off in reverse.
 * OnVisibleEnable follows the last object, while OnVisibleDisable precedes the first.
 */
#include "game/core/rooms/visible_enable.h"

REGISTER_COMPONENT(VisibleEnable);

void VisibleEnable::Describe(Schema<VisibleEnable>& schema) {
    schema.Field("objectToActive", &VisibleEnable::objectToActive);
}

void VisibleEnable::Awake() {
    for (const Ref<SceneObject>& object : objectToActive) {
        if (object) object->SetActive(false);
    }
}

void VisibleEnable::OnBecameVisible() { StartRoutine(SwitchOn()); }

void VisibleEnable::OnBecameInvisible() {
    if (IsLive()) StartRoutine(SwitchOff());
}

Routine VisibleEnable::SwitchOn() {
    for (size_t index = 0; index < objectToActive.size(); ++index) {
        if (objectToActive[index]) objectToActive[index]->SetActive(true);
        co_await NextFrame();
    }
    OnVisibleEnable.Raise();
}

Routine VisibleEnable::SwitchOff() {
    OnVisibleDisable.Raise();
    // The index is tested before it is decremented, so three objects give 2, 1, 0 and an empty
    // list ends at once without wrapping.
    for (size_t index = objectToActive.size(); index-- > 0;) {
        if (objectToActive[index]) objectToActive[index]->SetActive(false);
        co_await NextFrame();
    }
}
