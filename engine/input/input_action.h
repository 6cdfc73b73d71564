#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/device_layout.h"

class DeviceSet;

/// A set of bindings read as one value. It starts when one of its controls is pressed and is cancelled when the last
/// is let go, both at the start of the frame. It is made switched off, and must not outlive its world.
///
/// A path that names no control is a logged error, and its binding stays at rest.
class InputAction {
public:
    explicit InputAction(std::string name) : _name(std::move(name)) {}
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    void AddBinding(std::string_view path);
    /// A two-part axis: the positive control, or minus the negative one, and 0 while both are actuated.
    void AddAxis(std::string_view positivePath, std::string_view negativePath);
    /// Gives a binding, counted in the order they were added, another control.
    void OverrideBinding(int index, std::string_view path);

    /// A control that is already held starts nothing until it is pressed again.
    void Enable();
    /// Cancels the action if it has started.
    void Disable();
    bool IsEnabled() const { return _enabled; }

    /// The value of the most strongly actuated binding; 0 while switched off.
    float ReadValue() const;

    std::function<void()> onStarted;
    std::function<void()> onCanceled;

private:
    friend class InputSystem;

    struct Binding {
        std::optional<ControlPath> positive;
        std::optional<ControlPath> negative;
    };

    std::optional<ControlPath> Resolve(std::string_view path) const;
    bool AnyControl(bool (DeviceSet::*test)(ControlPath) const) const;
    void Update(bool mayStart);
    void Cancel();

    std::string _name;
    std::vector<Binding> _bindings;
    bool _enabled = false;
    bool _started = false;
};
