/*
 * Folds a list of bindings into one value and one started state. While enabled, an action is
 * registered with InputSystem, which calls Update after the devices are up to date; that checks
 * the controls against _started and raises the callbacks. ReadValue stands apart from this: it
 * reads the devices on the spot, whatever _started says.
 */
#include "engine/input/input_action.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_system.h"
#include "engine/scene/log.h"

namespace {

float Read(const std::optional<ControlPath>& path) { return path ? InputSystem::Get().Devices().Read(*path) : 0.0f; }

}  // namespace

// Leaves the system's list without raising onCanceled, even if the action has started.
InputAction::~InputAction() {
    if (_enabled) InputSystem::Get().Remove(*this);
}

void InputAction::AddBinding(std::string_view path) { _bindings.push_back({Resolve(path), std::nullopt}); }

void InputAction::AddAxis(std::string_view positivePath, std::string_view negativePath) {
    _bindings.push_back({Resolve(positivePath), Resolve(negativePath)});
}

void InputAction::OverrideBinding(int index, std::string_view path) {
    if (index < 0 || index >= std::ssize(_bindings)) {
        Log::Error("The action {} has no binding {}", _name, index);
        return;
    }
    _bindings[index] = {Resolve(path), std::nullopt};
}

void InputAction::Enable() {
    if (!std::exchange(_enabled, true)) InputSystem::Get().Add(*this);
}

void InputAction::Disable() {
    if (!std::exchange(_enabled, false)) return;
    InputSystem::Get().Remove(*this);
    // Comes last, so that onCanceled finds the action switched off and off the list, and may
    // enable it again.
    Cancel();
}

float InputAction::ReadValue() const {
    if (!_enabled) return 0.0f;
    float strongest = 0.0f;
    for (const Binding& binding : _bindings) {
        const float positive = Read(binding.positive);
        const float negative = Read(binding.negative);
        // With just the negative control at 0.4 this is -0.4. A plain binding has no negative
        // path, which reads as 0.
        const float value = positive != 0.0f && negative != 0.0f ? 0.0f : positive - negative;
        if (std::abs(value) > std::abs(strongest)) strongest = value;
    }
    return strongest;
}

std::optional<ControlPath> InputAction::Resolve(std::string_view path) const {
    const std::optional<ControlPath> control = ControlPath::Parse(path);
    if (!control) Log::Error("The action {} is bound to \"{}\", which is no control", _name, path);
    return control;
}

bool InputAction::AnyControl(bool (DeviceSet::*test)(ControlPath) const) const {
    const DeviceSet& devices = InputSystem::Get().Devices();
    const auto passes = [&](const std::optional<ControlPath>& path) { return path && (devices.*test)(*path); };
    return std::ranges::any_of(
        _bindings, [&](const Binding& binding) { return passes(binding.positive) || passes(binding.negative); });
}

void InputAction::Update(bool mayStart) {
    if (_started) {
        // Sliding from one held control to another keeps the action started: it ends when none is
        // held.
        if (!AnyControl(&DeviceSet::IsHeld)) Cancel();
    } else if (mayStart && AnyControl(&DeviceSet::WasPressed)) {
        _started = true;
        if (onStarted) onStarted();
    }
}

void InputAction::Cancel() {
    if (std::exchange(_started, false) && onCanceled) onCanceled();
}
