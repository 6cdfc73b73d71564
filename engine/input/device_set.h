#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "engine/input/input_device.h"
#include "engine/input/pointer.h"

/// Every device, and the queue of events that changes them. Events are taken in order, and one that would press or
/// release a control a second time in a frame waits for the next, so the quickest tap is seen.
class DeviceSet {
public:
    DeviceSet();

    void Queue(DeviceEvent event) { _queue.push_back(std::move(event)); }
    /// Begins a frame.
    void Update();

    const InputDevice& Keyboard() const { return _devices[device_event::kKeyboard]; }
    const InputDevice& Mouse() const { return _devices[device_event::kMouse]; }
    /// The connected pad that was last used or plugged in, or null.
    const InputDevice* Gamepad() const { return _currentPad; }
    bool PadsChanged() const { return _padsChanged; }

    /// The mouse first, then the fingers in the order they landed. A lifted finger stays for one frame.
    std::span<const Pointer> Pointers() const { return _pointers; }
    const Pointer& PrimaryPointer() const { return _primary; }
    const std::string& TypedText() const { return _typed; }

    // Of all the devices of the path's kind, the one pushed furthest counts.
    float Read(ControlPath path) const;
    bool IsHeld(ControlPath path) const;
    bool WasPressed(ControlPath path) const;
    bool AnyKeyHeld() const;
    bool AnyKeyPressed() const;

private:
    // Each returns false if the event has to wait.
    bool Apply(const device_event::Control& event);
    bool Apply(const device_event::PadAdded& event);
    bool Apply(const device_event::PadRemoved& event);
    bool Apply(const device_event::MouseMoved& event);
    bool Apply(const device_event::Touch& event);
    bool Apply(const device_event::Text& event);
    bool Apply(const device_event::FocusLost& event);

    void BeginFrame();
    void UpdatePointers();
    InputDevice* Connected(int id);

    std::deque<InputDevice> _devices;
    InputDevice* _currentPad = nullptr;
    bool _padsChanged = false;
    std::vector<Pointer> _pointers{Pointer{}};
    Pointer _primary;
    std::string _typed;
    std::vector<DeviceEvent> _queue;
};
