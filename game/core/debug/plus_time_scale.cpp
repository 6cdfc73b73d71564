/*
 * Steps the time scale by whole units; lowering needs at least 1.0, so 1.0 can reach 0 but 0.5
 * stays put.
 */
#include "game/core/debug/plus_time_scale.h"

#include "engine/input/input.h"
#include "game/core/debug/debug_keys.h"

REGISTER_COMPONENT(PlusTimeScale);

void PlusTimeScale::Update() {
    if (!IsCtrlHeld()) return;
    if (Input::WasPressed("<Keyboard>/pageUp")) {
        Time::SetScale(Time::Scale() + 1.0f);
    } else if (Input::WasPressed("<Keyboard>/pageDown") && Time::Scale() >= 1.0f) {
        Time::SetScale(Time::Scale() - 1.0f);
    }
}
