#pragma once

#include "game/core/input/input_manager.h"

/// The menu actions. One that the input manager lacks is empty.
struct PauseButtons {
    void Setup(InputManager& inputManager);
    /// Looks the actions up and opens them.
    void Initialize();

    Ref<ButtonAction> ConfirmButton;
    Ref<ButtonAction> BackButton;
    Ref<ButtonAction> UpButton;
    Ref<ButtonAction> DownButton;
    Ref<ButtonAction> RightButton;
    Ref<ButtonAction> LeftButton;
    Ref<AxisAction> HorizontalAxis;
    Ref<AxisAction> VerticalAxis;
    Ref<InputManager> m_InputManager;
};
