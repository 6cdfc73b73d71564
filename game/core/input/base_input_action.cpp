/*
 * Builds the engine action behind a named input and, when that action starts, reports the device
 * before calling the subclass's OnStarted.
 */
#include "game/core/input/base_input_action.h"

#include "engine/input/input.h"
#include "engine/input/input_action.h"

void BaseInputAction::Describe(Schema<BaseInputAction>& schema) {
    schema.Field("actionName", &BaseInputAction::actionName);
    schema.Field("displayName", &BaseInputAction::displayName);
}

BaseInputAction::BaseInputAction() = default;

BaseInputAction::BaseInputAction(const BaseInputAction& other)
    : Entity(), actionName(other.actionName), displayName(other.displayName) {}

BaseInputAction::~BaseInputAction() = default;

void BaseInputAction::InitializeInputAction(const DeviceReport& reportDevice) {
    // Set directly rather than through SetEnabled, so initialising closes the gate without telling
    // the handlers.
    _enabled = false;
    inputAction = std::make_unique<InputAction>(actionName);
    inputAction->onStarted = [this, reportDevice] {
        const InputDevice& keyboard = Input::Keyboard();
        // The keyboard is reported whenever one of its buttons is down; the gamepad is reported
        // only otherwise.
        reportDevice(keyboard.AnyButtonPressed() ? &keyboard : Input::Gamepad());
        OnStarted();
    };
}
