#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/input/input_device.h"
#include "engine/input/pointer.h"
#include "engine/scene/event.h"

/// The current world's devices, as they stand this frame. Gameplay and menus use actions instead.
namespace Input {

// By control path, such as "<Keyboard>/leftCtrl". A path that names no control is a logged error.
bool IsHeld(std::string_view path);
bool WasPressed(std::string_view path);

// Any key, pad button, mouse button or finger.
bool AnyKeyHeld();
bool AnyKeyPressed();

/// Always there.
const InputDevice& Keyboard();
/// The connected pad that was last used or plugged in, or null.
const InputDevice* Gamepad();
const DeviceLayout& KeyboardLayout();
/// That of `Gamepad()`, or the standard one when there is no pad.
const DeviceLayout& GamepadLayout();
/// Raised when a pad comes or goes, or another becomes `Gamepad()`.
Event<>& OnDeviceChange();

/// The first finger on the screen, or else whichever of finger and mouse was last used.
const Pointer& PrimaryPointer();
/// The mouse, then every finger in the order they landed. A lifted finger stays for one frame.
std::span<const Pointer> Pointers();
/// Whether the left mouse button or any finger went down in this frame.
bool PointerPressed();

/// What was typed in this frame, in UTF-8, with '\b' for each backspace. The keyboard types only while this is
/// called in every frame.
const std::string& TypedText();

/// For on-screen controls: moves a control of the virtual pad ("<Gamepad>/buttonSouth", "<Gamepad>/leftStick/x") from
/// the next frame on. The first use plugs that pad in.
void SetVirtualPad(std::string_view path, float value);
void PlugVirtualPad();
void UnplugVirtualPad();
inline constexpr int kVirtualPad = -1;

// Standing in for the hardware, in play scripts and tests. Each is seen from the next frame on.
void Simulate(DeviceEvent event);
/// A pad's control plugs `kSimulatedPad` in if it is not.
void Simulate(std::string_view path, float value);
inline constexpr int kSimulatedPad = -2;

}  // namespace Input
