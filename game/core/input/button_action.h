#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/input/base_input_action.h"

enum class InputState { RELEASED, PRESSED, HOLD };

struct ButtonEventData {
    InputState currentState = InputState::RELEASED;
    float holdTime = 0.0f;  // real seconds
};

/// Turns the presses of its controls into one PRESSED, a HOLD in every later frame, and one RELEASED.
class ButtonAction : public BaseInputAction, public ActionHandlers<ButtonEventData> {
public:
    static void Describe(Schema<ButtonAction>& schema);

    ButtonAction() = default;
    ButtonAction(const ButtonAction& other) : BaseInputAction(other), paths(other.paths) {}

    void InitializeInputAction(const DeviceReport& reportDevice) override;
    void SetEnabled(bool enabled) override;
    /// Reports the state as it is now: what happened between two ticks is not queued.
    void UpdateInputState(float deltaTime);

    InputState currentState() const { return enabled() ? _currentState : InputState::RELEASED; }
    float holdTime() const { return _holdTime; }
    bool WasPressedThisFrame() const;

    /// Where the player can rebind them, the key is first and the pad's control second.
    std::vector<std::string> paths;

private:
    void OnStarted() override;
    void OnCanceled();
    void Broadcast();

    InputState _currentState = InputState::RELEASED;
    float _holdTime = 0.0f;
    uint64_t _framePressed = 0;
    bool _broadcastEvent = false;
};
