#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/device_event.h"

union SDL_Event;

namespace platform {

/// Turns what the window system and the pads report into device events. It keeps two things to itself: closing
/// the window, which quits, and F11, which switches to full screen and back.
class DeviceFeed {
public:
    DeviceFeed();
    ~DeviceFeed();
    DeviceFeed(const DeviceFeed&) = delete;
    DeviceFeed& operator=(const DeviceFeed&) = delete;

    /// Appends everything that happened since the last call.
    void Poll(std::vector<DeviceEvent>& events);
    /// Text arrives only while this is on. It is off in play, where an input method would swallow the letter keys.
    static void SetTyping(bool typing);

private:
    void Translate(const SDL_Event& event, std::vector<DeviceEvent>& events);
    void OpenPad(int index, std::vector<DeviceEvent>& events);
    void ClosePad(std::int32_t instance, std::vector<DeviceEvent>& events);

    std::vector<std::int32_t> _openPads;
};

}  // namespace platform
