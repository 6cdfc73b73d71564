/*
 * Turns a queue of input events into the state of devices and pointers for one frame. Each update
 * clears the last frame's changes, applies events until one asks to wait, and then derives the
 * mouse pointer's button and the primary pointer from the result. An event that waits holds back
 * everything behind it, which keeps the order intact. Events that can have no effect count as
 * applied, so they never block the queue.
 */
#include "engine/input/device_set.h"

#include <algorithm>
#include <cmath>

using namespace device_event;

namespace {

constexpr int kLeftButton = 0;

void ClearChanges(Pointer& pointer) { pointer.pressed = pointer.released = pointer.moved = false; }

void Move(Pointer& pointer, glm::vec2 position) {
    // Gathers over the frame: a pointer that moves away and back still counts as moved.
    pointer.moved |= position != pointer.position;
    pointer.position = position;
}

void Hold(Pointer& pointer, bool held) {
    if (held == pointer.held) return;
    pointer.held = held;
    (held ? pointer.pressed : pointer.released) = true;
}

}  // namespace

// The keyboard and mouse must be the first two entries, because their accessors use the ids as
// positions.
DeviceSet::DeviceSet() {
    _devices.emplace_back(kKeyboard, DeviceKind::Keyboard);
    _devices.emplace_back(kMouse, DeviceKind::Mouse);
}

void DeviceSet::Update() {
    BeginFrame();
    auto next = _queue.begin();
    while (next != _queue.end() && std::visit([this](const auto& event) { return Apply(event); }, *next)) ++next;
    _queue.erase(_queue.begin(), next);
    UpdatePointers();
}

void DeviceSet::BeginFrame() {
    for (InputDevice& device : _devices) device.BeginFrame();
    // A finger lifted last frame goes now, after being visible for one frame. The mouse is spared,
    // as it must stay at the front.
    std::erase_if(_pointers, [](const Pointer& pointer) { return pointer.isTouch && !pointer.held; });
    std::ranges::for_each(_pointers, ClearChanges);
    ClearChanges(_primary);
    _padsChanged = false;
    _typed.clear();
}

void DeviceSet::UpdatePointers() {
    Pointer& mouse = _pointers.front();
    Hold(mouse, Mouse().IsHeld(kLeftButton));
    // The finger that landed first leads. Once no finger is left, the primary pointer keeps its
    // last place until the mouse moves or clicks, so it does not jump to an idle mouse.
    if (_pointers.size() > 1) {
        _primary = _pointers[1];
    } else if (mouse.moved || mouse.pressed || mouse.released) {
        _primary = mouse;
    }
}

float DeviceSet::Read(ControlPath path) const {
    float strongest = 0.0f;
    for (const InputDevice& device : _devices) {
        const float value = device.Kind() == path.device ? device.Read(path.index) : 0.0f;
        // Compares sizes but keeps the sign: -0.8 beats 0.5. On a tie the earlier device stays.
        if (std::abs(value) > std::abs(strongest)) strongest = value;
    }
    return strongest;
}

bool DeviceSet::IsHeld(ControlPath path) const {
    return std::ranges::any_of(
        _devices, [&](const InputDevice& device) { return device.Kind() == path.device && device.IsHeld(path.index); });
}

bool DeviceSet::WasPressed(ControlPath path) const {
    return std::ranges::any_of(_devices, [&](const InputDevice& device) {
        return device.Kind() == path.device && device.WasPressed(path.index);
    });
}

bool DeviceSet::AnyKeyHeld() const {
    return std::ranges::any_of(_devices, &InputDevice::AnyButtonHeld) || std::ranges::any_of(_pointers, &Pointer::held);
}

bool DeviceSet::AnyKeyPressed() const {
    return std::ranges::any_of(_devices, &InputDevice::AnyButtonPressed) ||
           std::ranges::any_of(_pointers, &Pointer::pressed);
}

InputDevice* DeviceSet::Connected(int id) {
    const auto found = std::ranges::find_if(
        _devices, [id](const InputDevice& device) { return device.Id() == id && device.IsConnected(); });
    return found == _devices.end() ? nullptr : &*found;
}

bool DeviceSet::Apply(const Control& event) {
    InputDevice* device = Connected(event.device);
    const ControlInfo* control = device ? device->Layout().Find(event.name) : nullptr;
    // An event for an unconnected device or an unknown name is dropped.
    if (!control) return true;
    const int index = static_cast<int>(control - device->Layout().Controls().data());
    if (!device->TryWrite(index, event.value)) return false;
    // Only a press makes another pad the current one; letting go of a button on it does not.
    if (device->Kind() == DeviceKind::Gamepad && device != _currentPad && device->WasPressed(index)) {
        _currentPad = device;
        _padsChanged = true;
    }
    return true;
}

// A pad that returns with the same id and family gets its old entry back; another family needs a
// new one, since the layout differs. Adding to the end of a deque leaves pointers to its elements
// valid, so `_currentPad` survives. For an id still connected nothing changes.
bool DeviceSet::Apply(const PadAdded& event) {
    if (Connected(event.device)) return true;
    const auto known = std::ranges::find_if(_devices, [&](const InputDevice& device) {
        return device.Id() == event.device && device.Family() == event.family;
    });
    _currentPad =
        known != _devices.end() ? &*known : &_devices.emplace_back(event.device, DeviceKind::Gamepad, event.family);
    _currentPad->_connected = true;
    _padsChanged = true;
    return true;
}

bool DeviceSet::Apply(const PadRemoved& event) {
    InputDevice* pad = Connected(event.device);
    if (!pad) return true;
    // Waits a frame so that a press just made is not wiped out by the release below.
    if (pad->AnyButtonPressed()) return false;
    pad->ReleaseAll();
    pad->_connected = false;
    _padsChanged = true;
    if (pad != _currentPad) return true;

    _currentPad = nullptr;
    // Runs on without a break, so the connected pad latest in the list takes over, or null if none
    // is left.
    for (InputDevice& device : _devices) {
        if (device.Kind() == DeviceKind::Gamepad && device.IsConnected()) _currentPad = &device;
    }
    return true;
}

bool DeviceSet::Apply(const MouseMoved& event) {
    // A click is seen where it was made, even if the mouse has moved on by the end of the frame.
    Pointer& mouse = _pointers.front();
    // The pointer's button is updated only after the queue, so a difference means a click or
    // release in this very frame. For move to A, press, move to B, the frame shows the press at A,
    // and B comes a frame later.
    if (mouse.held != Mouse().IsHeld(kLeftButton)) return false;
    Move(mouse, event.position);
    return true;
}

bool DeviceSet::Apply(const Touch& event) {
    const auto known = std::ranges::find_if(
        _pointers, [&](const Pointer& pointer) { return pointer.isTouch && pointer.finger == event.finger; });
    // A lift of a finger that is not known would otherwise create a pointer that never landed.
    if (known == _pointers.end() && !event.held) return true;
    Pointer& finger = known != _pointers.end() ? *known : _pointers.emplace_back(true, event.finger);
    // Even a plain move waits here, so the frame shows the place where the finger landed or
    // lifted.
    if (finger.pressed || finger.released) return false;
    Move(finger, event.position);
    Hold(finger, event.held);
    return true;
}

bool DeviceSet::Apply(const Text& event) {
    _typed += event.text;
    return true;
}

bool DeviceSet::Apply(const FocusLost&) {
    // As with an unplugged pad, presses made this frame are seen before everything is let go.
    if (AnyKeyPressed()) return false;
    for (InputDevice& device : _devices) device.ReleaseAll();
    for (Pointer& pointer : _pointers) Hold(pointer, false);
    return true;
}
