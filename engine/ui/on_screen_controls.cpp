/*
 * Turns touches on the screen into input on a virtual gamepad. Buttons and sticks pass their
 * values on only when these change, and OnScreenControls shows them while the game is played by
 * touch, plugging the pad in as they appear.
 */
#include "engine/ui/on_screen_controls.h"

#include "engine/input/input.h"
#include "engine/ui/interface_system.h"

REGISTER_COMPONENT(OnScreenButton);
REGISTER_COMPONENT(OnScreenStick);
REGISTER_COMPONENT(OnScreenControls);

namespace {

bool IsPadControl(std::string_view path) {
    const std::optional<ControlPath> control = ControlPath::Parse(path);
    return control && control->device == DeviceKind::Gamepad;
}

}  // namespace

void OnScreenButton::Describe(Schema<OnScreenButton>& schema) {
    schema.Field("controlPath", &OnScreenButton::controlPath);
}

void OnScreenButton::OnLoaded() { Require(IsPadControl(controlPath), "controlPath names no control of a pad"); }

void OnScreenButton::SetHeld(bool held) {
    if (std::exchange(_held, held) != held) Input::SetVirtualPad(controlPath, held ? 1.0f : 0.0f);
}

void OnScreenStick::Describe(Schema<OnScreenStick>& schema) {
    schema.Field("controlPath", &OnScreenStick::controlPath);
    schema.Field("knob", &OnScreenStick::knob);
    schema.Field("range", &OnScreenStick::range);
    schema.Field("deadZone", &OnScreenStick::deadZone);
}

void OnScreenStick::OnLoaded() {
    // The path names the whole stick, so an axis is added to make a control that can be checked.
    Require(IsPadControl(controlPath + "/x"), "controlPath names no stick of a pad");
    Require(range > 0.0f, "range must be above 0");
}

// With a range of 50, a drag to (100, 0) gives (2, 0), which is clamped to (1, 0).
void OnScreenStick::OnPointerDrag(Vec2 position) { Lean(ClampLength(Object().PointToLocal(position) / range, 1.0f)); }

void OnScreenStick::Lean(Vec2 lean) {
    if (std::exchange(_lean, lean) == lean) return;
    if (knob) knob->SetLocalPosition(lean * range);
    // The dead zone works on each axis and leaves the knob alone: with 0.2, a lean of (0.9, 0.1)
    // sends 0.9 and 0, while the knob still shows both.
    Input::SetVirtualPad(controlPath + "/x", std::abs(lean.x) < deadZone ? 0.0f : lean.x);
    Input::SetVirtualPad(controlPath + "/y", std::abs(lean.y) < deadZone ? 0.0f : lean.y);
}

void OnScreenControls::Describe(Schema<OnScreenControls>& schema) {
    schema.Field("controls", &OnScreenControls::controls).Required();
}

void OnScreenControls::Update() {
    const bool wanted = InterfaceSystem::Get().IsPlayedByTouch();
    // From now on the prompts name the pad's controls.
    if (wanted && !controls->IsActiveSelf()) Input::PlugVirtualPad();
    // This has to follow the check above, which knows the start of touch play by the controls
    // still being hidden.
    controls->SetActive(wanted);
}
