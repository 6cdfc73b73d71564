/*
 * Picks the strongest fresh press on one kind of device and hands its path to a callback.
 * InputSystem calls Update while this is registered, and both endings go through StopListening,
 * which takes it off the list before the callback runs.
 */
#include "engine/input/input_rebinding.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/input/input_system.h"

namespace {

std::optional<ControlPath> StrongestPress(const DeviceSet& devices, DeviceKind kind) {
    std::optional<ControlPath> strongest;
    for (ControlPath path{kind, 0}; path.index < std::ssize(DeviceLayout::Of(kind).Controls()); ++path.index) {
        if (path.Info().kind == ControlKind::Axis || !devices.WasPressed(path)) continue;
        // On equal strength the lower control number wins.
        if (!strongest || devices.Read(path) > devices.Read(*strongest)) strongest = path;
    }
    return strongest;
}

}  // namespace

InputRebinding::InputRebinding(Options options) : _options(std::move(options)) { InputSystem::Get().Add(*this); }

InputRebinding::~InputRebinding() { StopListening(); }

void InputRebinding::Cancel() {
    if (const Options options = StopListening(); options.onCanceled) options.onCanceled();
}

void InputRebinding::Update(const DeviceSet& devices) {
    // Cancel paths come first, so a key that cancels is not proposed as well.
    if (std::ranges::any_of(_options.cancelPaths, Input::WasPressed)) {
        Cancel();
    } else if (const std::optional<ControlPath> press = StrongestPress(devices, _options.device)) {
        if (const Options options = StopListening(); options.onProposed) options.onProposed(press->ToString());
    }
}

// The callbacks are handed out, so that they survive if they destroy this object.
InputRebinding::Options InputRebinding::StopListening() {
    // A second call finds nothing to remove and returns empty options, so no callback runs twice.
    if (std::exchange(_listening, false)) InputSystem::Get().Remove(*this);
    return std::exchange(_options, {});
}
