/*
 * Builds one fixed table of controls for the keyboard, the mouse and each pad family, and
 * translates between text paths and positions in those tables. Parsing picks the device kind by
 * prefix, looks up the rest of the text in that kind's table and keeps only the index. That index
 * stands for the same control in both pad tables, because they are filled in the same order and
 * differ only in display names.
 */
#include "engine/input/device_layout.h"

#include <algorithm>

#include "engine/platform/keys.h"

namespace {

struct PadButton {
    const char* name;
    const char* standard;
    const char* dualShock;
};

// The order here sets the indices of the pad's buttons, 0 to 15, for both families.
constexpr PadButton kPadButtons[] = {
    {"buttonSouth", "A", "Cross"},
    {"buttonEast", "B", "Circle"},
    {"buttonWest", "X", "Square"},
    {"buttonNorth", "Y", "Triangle"},
    {"leftShoulder", "LB", "L1"},
    {"rightShoulder", "RB", "R1"},
    {"leftTrigger", "LT", "L2"},
    {"rightTrigger", "RT", "R2"},
    {"leftStickPress", "LS", "L3"},
    {"rightStickPress", "RS", "R3"},
    {"start", "Start", "Options"},
    {"select", "Select", "Share"},
    {"dpad/up", "D-Pad Up", "D-Pad Up"},
    {"dpad/down", "D-Pad Down", "D-Pad Down"},
    {"dpad/left", "D-Pad Left", "D-Pad Left"},
    {"dpad/right", "D-Pad Right", "D-Pad Right"},
};

std::string_view Prefix(DeviceKind kind) {
    if (kind == DeviceKind::Keyboard) return "<Keyboard>/";
    return kind == DeviceKind::Mouse ? "<Mouse>/" : "<Gamepad>/";
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // Folds only the letters A to Z; any other character must match exactly.
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace

// The tables are built on the first call and live until the program ends, so references and
// pointers into them can be kept. The family matters only for a pad.
const DeviceLayout& DeviceLayout::Of(DeviceKind kind, PadFamily family) {
    static const DeviceLayout keyboard = Keyboard();
    static const DeviceLayout mouse = Mouse();
    static const DeviceLayout standardPad = Gamepad(PadFamily::Standard);
    static const DeviceLayout dualShockPad = Gamepad(PadFamily::DualShock);
    if (kind == DeviceKind::Keyboard) return keyboard;
    if (kind == DeviceKind::Mouse) return mouse;
    return family == PadFamily::DualShock ? dualShockPad : standardPad;
}

const ControlInfo* DeviceLayout::Find(std::string_view name) const {
    for (const ControlInfo& control : _controls) {
        if (EqualIgnoringCase(control.name, name)) return &control;
    }
    return nullptr;
}

DeviceLayout DeviceLayout::Keyboard() {
    DeviceLayout layout;
    for (const platform::Key& key : platform::Keys()) layout.Add(std::string(key.name), platform::KeyLabel(key));
    return layout;
}

DeviceLayout DeviceLayout::Mouse() {
    DeviceLayout layout;
    layout.Add("leftButton", "Left Button");
    layout.Add("rightButton", "Right Button");
    layout.Add("middleButton", "Middle Button");
    return layout;
}

DeviceLayout DeviceLayout::Gamepad(PadFamily family) {
    DeviceLayout layout;
    for (const PadButton& button : kPadButtons) {
        layout.Add(button.name, family == PadFamily::DualShock ? button.dualShock : button.standard);
    }
    layout.Add("dpad", "D-Pad", ControlKind::Group);
    layout.AddStick("leftStick", "Left Stick");
    layout.AddStick("rightStick", "Right Stick");
    return layout;
}

int DeviceLayout::Add(std::string name, std::string displayName, ControlKind kind) {
    const int index = static_cast<int>(_controls.size());
    // The control's own index goes in as its source, with the default sign of 1.
    _controls.push_back({std::move(name), std::move(displayName), kind, index});
    return index;
}

// The axes are added before the directions, which need their indices as source. On a pad, 16
// buttons and "dpad" come first, so "leftStick" is 17, its x 18 and its y 19; "leftStick/down"
// then gets source 19 and sign -1.
void DeviceLayout::AddStick(const std::string& name, const std::string& displayName) {
    Add(name, displayName, ControlKind::Group);
    const int x = Add(name + "/x", displayName + " X", ControlKind::Axis);
    const int y = Add(name + "/y", displayName + " Y", ControlKind::Axis);
    _controls.push_back({name + "/up", displayName + " Up", ControlKind::Direction, y, 1.0f});
    _controls.push_back({name + "/down", displayName + " Down", ControlKind::Direction, y, -1.0f});
    _controls.push_back({name + "/left", displayName + " Left", ControlKind::Direction, x, -1.0f});
    _controls.push_back({name + "/right", displayName + " Right", ControlKind::Direction, x, 1.0f});
}

std::optional<ControlPath> ControlPath::Parse(std::string_view text) {
    for (const DeviceKind kind : {DeviceKind::Keyboard, DeviceKind::Mouse, DeviceKind::Gamepad}) {
        const std::string_view prefix = Prefix(kind);
        // A text shorter than the prefix gives a shorter piece here and fails the comparison, so
        // the substr below never starts past the end.
        if (!EqualIgnoringCase(text.substr(0, prefix.size()), prefix)) continue;
        const DeviceLayout& layout = DeviceLayout::Of(kind);
        const ControlInfo* control = layout.Find(text.substr(prefix.size()));
        // A group such as "dpad" is found but refused, as it has no value to read. The loop then
        // runs out, since no other prefix can match.
        if (control && control->kind != ControlKind::Group) {
            return ControlPath{kind, static_cast<int>(control - layout.Controls().data())};
        }
    }
    return std::nullopt;
}

// Gives the table's own spelling, so a path parsed from "<GAMEPAD>/DPAD/UP" is written
// "<Gamepad>/dpad/up".
std::string ControlPath::ToString() const { return std::string(Prefix(device)) + Info().name; }
