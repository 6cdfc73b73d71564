#pragma once

#include <memory>
#include <vector>

#include "engine/input/device_set.h"
#include "engine/platform/device_feed.h"
#include "engine/scene/event.h"
#include "engine/scene/system.h"

class InputAction;
class InputRebinding;

/// Begins each frame by bringing the devices up to date and telling the actions. Others use input.h.
class InputSystem : public Service<InputSystem> {
public:
    InputSystem();

    void BeginFrame() override;

    DeviceSet& Devices() { return _devices; }
    /// Keeps typing switched on for the next frame.
    void RequestText() { _textRequested = true; }

    // A callback may add and remove these while they are being told.
    void Add(InputAction& action) { _actions.push_back(&action); }
    void Remove(InputAction& action);
    void Add(InputRebinding& rebinding) { _rebindings.push_back(&rebinding); }
    void Remove(InputRebinding& rebinding);

    Event<> onDeviceChange;

private:
    void PollHardware();

    std::unique_ptr<platform::DeviceFeed> _feed;
    std::vector<DeviceEvent> _polled;
    DeviceSet _devices;
    bool _textRequested = false;
    // Null where one has been removed since the last frame began.
    std::vector<InputAction*> _actions;
    std::vector<InputRebinding*> _rebindings;
};
