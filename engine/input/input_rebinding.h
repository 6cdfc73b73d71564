#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/device_event.h"

class DeviceSet;

/// Listens, from when it is made, for the next press on one kind of device. It ends with exactly one of its two
/// callbacks, which may destroy it, or silently if it is destroyed first. No action sees a press made while it listens.
class InputRebinding {
public:
    struct Options {
        DeviceKind device = DeviceKind::Keyboard;
        /// Heard on any kind of device.
        std::vector<std::string> cancelPaths;
        /// The path is a key, a button or a direction ("<Gamepad>/leftStick/up"), never a whole stick, and has the
        /// general tag whatever the make of the pad.
        std::function<void(const std::string& path)> onProposed;
        std::function<void()> onCanceled;
    };

    explicit InputRebinding(Options options);
    ~InputRebinding();
    InputRebinding(const InputRebinding&) = delete;
    InputRebinding& operator=(const InputRebinding&) = delete;

    void Cancel();

private:
    friend class InputSystem;

    void Update(const DeviceSet& devices);
    Options StopListening();

    Options _options;
    bool _listening = true;
};
