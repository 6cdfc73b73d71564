/*
 * Runs the input part of a frame: hardware events are queued, the devices take them in, then the
 * rebindings and after them the actions are told. The lists hold plain pointers, and a removal
 * leaves a null until the next BeginFrame, so that positions hold during a visit.
 */
#include "engine/input/input_system.h"

#include <algorithm>

#include "engine/input/input_action.h"
#include "engine/input/input_rebinding.h"
#include "engine/scene/world.h"

REGISTER_SYSTEM(InputSystem, SystemOrder::Input);

namespace {

/// Passes over those that are removed on the way, and those that are added.
template <class T, class Visit>
void VisitSurvivors(const std::vector<T*>& list, const Visit& visit) {
    // An index and a count taken beforehand stand up to a push_back that moves the list's storage.
    for (size_t index = 0, count = list.size(); index < count; ++index) {
        if (list[index]) visit(*list[index]);
    }
}

}  // namespace

InputSystem::InputSystem() {
    if (World::Get().Options().windowed) _feed = std::make_unique<platform::DeviceFeed>();
}

void InputSystem::BeginFrame() {
    if (_feed) PollHardware();
    _devices.Update();

    std::erase(_actions, nullptr);
    std::erase(_rebindings, nullptr);
    // Taken before the rebindings run, so the press that ends one does not also start an action.
    const bool mayStart = _rebindings.empty();
    VisitSurvivors(_rebindings, [&](InputRebinding& rebinding) { rebinding.Update(_devices); });
    VisitSurvivors(_actions, [&](InputAction& action) { action.Update(mayStart); });

    if (_devices.PadsChanged()) onDeviceChange.Raise();
}

void InputSystem::Remove(InputAction& action) { std::ranges::replace(_actions, &action, nullptr); }

void InputSystem::Remove(InputRebinding& rebinding) { std::ranges::replace(_rebindings, &rebinding, nullptr); }

void InputSystem::PollHardware() {
    // The request is used up here, so typing goes off at the next poll unless RequestText is
    // called in between.
    platform::DeviceFeed::SetTyping(std::exchange(_textRequested, false));
    _feed->Poll(_polled);
    for (DeviceEvent& event : _polled) _devices.Queue(std::move(event));
    _polled.clear();
}
