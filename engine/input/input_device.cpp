/*
 * Keeps the state of one device's controls and answers whether they are held or were just pressed.
 * Controls with the same source, such as the directions of a stick, are views of one signed state,
 * told apart by kind and sign. BeginFrame stores the old sides before TryWrite brings in new
 * values, and WasPressed compares the two.
 */
#include "engine/input/input_device.h"

#include <algorithm>
#include <cmath>

namespace {

// Apart, so that a stick resting on the threshold does not chatter.
constexpr float kPressPoint = 0.5f;
constexpr float kReleasePoint = 0.35f;

// The lower threshold serves the side that is already held: -0.4 stays at -1 after -1, but gives 0
// after 0 or 1.
int SideOf(float value, int sideNow) {
    const int side = value < 0.0f ? -1 : 1;
    return std::abs(value) >= (side == sideNow ? kReleasePoint : kPressPoint) ? side : 0;
}

bool HoldsControl(int side, const ControlInfo& control) {
    return control.kind == ControlKind::Direction ? static_cast<float>(side) == control.sign : side != 0;
}

}  // namespace

InputDevice::InputDevice(int id, DeviceKind kind, PadFamily family)
    : _id(id), _kind(kind), _family(family), _states(Layout().Controls().size()) {}

float InputDevice::Read(int control) const {
    const ControlInfo& info = Layout().Controls()[control];
    const float value = _states[info.source].value * info.sign;
    return info.kind == ControlKind::Axis ? value : std::max(0.0f, value);
}

bool InputDevice::IsHeld(int control) const {
    const ControlInfo& info = Layout().Controls()[control];
    return HoldsControl(_states[info.source].side, info);
}

bool InputDevice::WasPressed(int control) const {
    const ControlInfo& info = Layout().Controls()[control];
    // A stick flicked from left to right between two frames is a press of right, since the old
    // side was the other one.
    return IsHeld(control) && !HoldsControl(_states[info.source].sideLastFrame, info);
}

bool InputDevice::AnyButtonHeld() const { return AnyButton(&InputDevice::IsHeld); }

bool InputDevice::AnyButtonPressed() const { return AnyButton(&InputDevice::WasPressed); }

bool InputDevice::AnyButton(bool (InputDevice::*test)(int) const) const {
    return std::ranges::any_of(Layout().Controls(), [&](const ControlInfo& control) {
        return control.kind == ControlKind::Button && (this->*test)(control.source);
    });
}

void InputDevice::BeginFrame() {
    for (ControlState& state : _states) state.sideLastFrame = state.side;
}

bool InputDevice::TryWrite(int control, float value) {
    const ControlInfo& info = Layout().Controls()[control];
    ControlState& state = _states[info.source];
    const float lowest = info.kind == ControlKind::Axis ? -1.0f : 0.0f;
    // Clamping would let a value that is not a number through, so it becomes rest first.
    const float written = std::isnan(value) ? 0.0f : std::clamp(value, lowest, 1.0f) * info.sign;
    // Letting go of "left" says nothing about a stick that has moved on to "right".
    if (info.kind == ControlKind::Direction && written == 0.0f && state.value * info.sign < 0.0f) return true;

    const int side = SideOf(written, state.side);
    // When a control goes down and up in one frame, the release is refused: side is 1 while
    // sideLastFrame is still 0. The state stays untouched, so the same write can succeed after
    // BeginFrame.
    if (side != state.side && state.side != state.sideLastFrame) return false;
    state.value = written;
    state.side = side;
    return true;
}

void InputDevice::ReleaseAll() {
    for (ControlState& state : _states) {
        state.value = 0.0f;
        state.side = 0;
    }
}
