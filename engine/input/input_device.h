#pragma once

#include <vector>

#include "engine/input/device_layout.h"

/// A keyboard, mouse or pad as it stands this frame. An unplugged pad stays, at rest and not connected, as long as
/// its world does, so a pointer to a device may be kept. Controls are numbered as in the layout.
class InputDevice {
public:
    InputDevice(int id, DeviceKind kind, PadFamily family = PadFamily::Standard);

    int Id() const { return _id; }
    DeviceKind Kind() const { return _kind; }
    PadFamily Family() const { return _family; }
    bool IsConnected() const { return _connected; }
    const DeviceLayout& Layout() const { return DeviceLayout::Of(_kind, _family); }

    float Read(int control) const;
    /// A stick or trigger counts as held from half of its travel.
    bool IsHeld(int control) const;
    /// Whether it went down in this frame.
    bool WasPressed(int control) const;

    // Keys and buttons alone: a nudged stick is not "any key".
    bool AnyButtonHeld() const;
    bool AnyButtonPressed() const;

private:
    friend class DeviceSet;

    struct ControlState {
        float value = 0.0f;
        int side = 0;  // -1 or 1 while held
        int sideLastFrame = 0;
    };

    void BeginFrame();
    /// Refuses, with false, a second press or release within one frame.
    bool TryWrite(int control, float value);
    void ReleaseAll();
    bool AnyButton(bool (InputDevice::*test)(int) const) const;

    int _id;
    DeviceKind _kind;
    PadFamily _family;
    bool _connected = true;
    std::vector<ControlState> _states;
};
