/*
 * Offers the input system's devices as free functions that take controls by their text path.
 * Queries parse the path on each call and read the state left by the last update. Simulated and
 * virtual input goes into the same event queue as other events, so it shows only after the next
 * update.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/input/input_system.h"
#include "engine/scene/log.h"

namespace {

DeviceSet& Devices() { return InputSystem::Get().Devices(); }

// A bad path is logged on each call and gives nothing, which the queries above the device state
// answer with false.
std::optional<ControlPath> Resolve(std::string_view path) {
    const std::optional<ControlPath> control = ControlPath::Parse(path);
    if (!control) Log::Error("\"{}\" is no control", path);
    return control;
}

void QueueControl(std::string_view path, float value, int pad) {
    const std::optional<ControlPath> control = Resolve(path);
    if (!control) return;
    int device = control->device == DeviceKind::Keyboard ? device_event::kKeyboard : device_event::kMouse;
    if (control->device == DeviceKind::Gamepad) {
        device = pad;
        // Plugs the pad in ahead of the value, or the control event would be dropped for want of a
        // device. If it is already connected this does nothing. A zero does not plug in a pad, as
        // there is nothing to release on an absent one.
        if (value != 0.0f) Devices().Queue(device_event::PadAdded{pad});
    }
    Devices().Queue(device_event::Control{device, control->Info().name, value});
}

}  // namespace

namespace Input {

bool IsHeld(std::string_view path) {
    const std::optional<ControlPath> control = Resolve(path);
    return control && Devices().IsHeld(*control);
}

bool WasPressed(std::string_view path) {
    const std::optional<ControlPath> control = Resolve(path);
    return control && Devices().WasPressed(*control);
}

bool AnyKeyHeld() { return Devices().AnyKeyHeld(); }

bool AnyKeyPressed() { return Devices().AnyKeyPressed(); }

const InputDevice& Keyboard() { return Devices().Keyboard(); }

const InputDevice* Gamepad() { return Devices().Gamepad(); }

const DeviceLayout& KeyboardLayout() { return Keyboard().Layout(); }

// Without a pad this falls back to the standard family, so callers always have names to show.
const DeviceLayout& GamepadLayout() { return Gamepad() ? Gamepad()->Layout() : DeviceLayout::Of(DeviceKind::Gamepad); }

Event<>& OnDeviceChange() { return InputSystem::Get().onDeviceChange; }

const Pointer& PrimaryPointer() { return Devices().PrimaryPointer(); }

std::span<const Pointer> Pointers() { return Devices().Pointers(); }

bool PointerPressed() { return std::ranges::any_of(Pointers(), &Pointer::pressed); }

const std::string& TypedText() {
    // Reading the text also requests it, so a call has an effect beyond its result.
    InputSystem::Get().RequestText();
    return Devices().TypedText();
}

void SetVirtualPad(std::string_view path, float value) { QueueControl(path, value, kVirtualPad); }

void PlugVirtualPad() { Devices().Queue(device_event::PadAdded{kVirtualPad}); }

void UnplugVirtualPad() { Devices().Queue(device_event::PadRemoved{kVirtualPad}); }

void Simulate(DeviceEvent event) { Devices().Queue(std::move(event)); }

void Simulate(std::string_view path, float value) { QueueControl(path, value, kSimulatedPad); }

}  // namespace Input
