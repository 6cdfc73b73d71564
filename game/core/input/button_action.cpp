/*
 * Turns the engine's start and cancel callbacks into a button state that is handed to the handlers
 * on the next tick. The callbacks only record the change and set a flag; UpdateInputState does the
 * reporting. Closing the gate is the exception and reports at once.
 */
#include "game/core/input/button_action.h"

#include "engine/input/input_action.h"
#include "engine/scene/time.h"

void ButtonAction::Describe(Schema<ButtonAction>& schema) {
    schema.Extends<BaseInputAction>();
    schema.Field("paths", &ButtonAction::paths);
}

void ButtonAction::InitializeInputAction(const DeviceReport& reportDevice) {
    BaseInputAction::InitializeInputAction(reportDevice);
    _currentState = InputState::RELEASED;
    for (const std::string& path : paths) inputAction->AddBinding(path);
    inputAction->onCanceled = [this] { OnCanceled(); };
}

void ButtonAction::SetEnabled(bool enabled) {
    BaseInputAction::SetEnabled(enabled);
    if (enabled) return;
    // No tick reports after closing, so a held button has to be released here or the handlers
    // would believe it is still down.
    _currentState = InputState::RELEASED;
    Broadcast();
}

void ButtonAction::UpdateInputState(float deltaTime) {
    if (!enabled()) return;
    // A press in frame 100 is reported as PRESSED with hold time 0 by a tick in that frame. A tick
    // in frame 101 turns it into HOLD and adds its deltaTime before reporting.
    if (_currentState == InputState::PRESSED && !WasPressedThisFrame()) _currentState = InputState::HOLD;
    if (_currentState == InputState::HOLD) {
        _broadcastEvent = true;
        _holdTime += deltaTime;
    }
    if (_broadcastEvent) Broadcast();
}

bool ButtonAction::WasPressedThisFrame() const {
    return currentState() == InputState::PRESSED && Time::Frame() == _framePressed;
}

void ButtonAction::OnStarted() {
    if (!enabled()) return;
    _holdTime = 0.0f;
    _framePressed = Time::Frame();
    _currentState = InputState::PRESSED;
    _broadcastEvent = true;
}

void ButtonAction::OnCanceled() {
    if (!enabled()) return;
    // The hold time is kept, so the RELEASED report still tells how long the button was down; the
    // next press resets it.
    _currentState = InputState::RELEASED;
    _broadcastEvent = true;
}

void ButtonAction::Broadcast() {
    // Cleared before the handlers run, so a change they cause is still flagged for the next tick.
    _broadcastEvent = false;
    onUpdatedState.Raise({currentState(), _holdTime});
}
