#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <variant>

enum class DeviceKind { Keyboard, Mouse, Gamepad };

/// Decides what a pad's buttons are called, and so which glyphs stand for them.
enum class PadFamily { Standard, DualShock };

/// What hardware, or something that stands in for it, tells the input layer.
namespace device_event {

inline constexpr int kKeyboard = 0;
inline constexpr int kMouse = 1;
/// Real pads have the device numbers from here up, stand-ins negative ones.
inline constexpr int kFirstPad = 2;

struct Control {
    int device = kKeyboard;
    std::string_view name;  // in static storage
    float value = 0.0f;
};

struct PadAdded {
    int device = kFirstPad;
    PadFamily family = PadFamily::Standard;
};

struct PadRemoved {
    int device = kFirstPad;
};

struct MouseMoved {
    glm::vec2 position{0.0f};  // screen pixels
};

struct Touch {
    int finger = 0;
    glm::vec2 position{0.0f};  // screen pixels
    bool held = false;
};

/// Typed text, in UTF-8. A backspace, also one that repeats, is '\b'.
struct Text {
    std::string text;
};

/// Releases that happen from now on will not be heard, so everything held is let go.
struct FocusLost {};

}  // namespace device_event

using DeviceEvent =
    std::variant<device_event::Control, device_event::PadAdded, device_event::PadRemoved, device_event::MouseMoved,
                 device_event::Touch, device_event::Text, device_event::FocusLost>;
