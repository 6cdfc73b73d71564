#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/device_event.h"

enum class ControlKind {
    Button,     // 0 to 1: keys, buttons and triggers
    Axis,       // -1 to 1: "leftStick/x"
    Direction,  // 0 to 1, one half of an axis: "leftStick/up"
    Group,      // a name with no value: "dpad"
};

struct ControlInfo {
    std::string name;
    std::string displayName;
    ControlKind kind = ControlKind::Button;
    /// The control that holds this one's value, and with which sign: itself, unless it is a direction.
    int source = 0;
    float sign = 1.0f;
};

/// The controls that a kind of device has. Pads of every family have the same ones, under other display names.
class DeviceLayout {
public:
    static const DeviceLayout& Of(DeviceKind kind, PadFamily family = PadFamily::Standard);

    /// By name, such as "space" or "dpad/up", in any case. Null if there is none.
    const ControlInfo* Find(std::string_view name) const;
    std::span<const ControlInfo> Controls() const { return _controls; }

private:
    static DeviceLayout Keyboard();
    static DeviceLayout Mouse();
    static DeviceLayout Gamepad(PadFamily family);

    int Add(std::string name, std::string displayName, ControlKind kind = ControlKind::Button);
    void AddStick(const std::string& name, const std::string& displayName);

    std::vector<ControlInfo> _controls;
};

/// A control of any device of one kind, written "<Keyboard>/space", "<Mouse>/leftButton" or "<Gamepad>/leftStick/up".
struct ControlPath {
    /// Ignores case. Nothing, if the text names no control that has a value.
    static std::optional<ControlPath> Parse(std::string_view text);

    const ControlInfo& Info() const { return DeviceLayout::Of(device).Controls()[index]; }
    std::string ToString() const;
    bool operator==(const ControlPath&) const = default;

    DeviceKind device = DeviceKind::Keyboard;
    int index = 0;
};
