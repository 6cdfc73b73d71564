/*
 * Looks up the menu's button and axis actions in the input manager and enables those it finds.
 */
#include "game/menus/pause_buttons.h"

namespace {

template <class Action>
Action* Opened(Action* action) {
    // A null action passes straight through, so its field ends up empty and the other lookups go
    // on.
    if (action) action->SetEnabled(true);
    return action;
}

}  // namespace

void PauseButtons::Setup(InputManager& inputManager) {
    // Initialize reads this pointer, so it has to be set first.
    m_InputManager = &inputManager;
    Initialize();
}

void PauseButtons::Initialize() {
    ConfirmButton = Opened(m_InputManager->GetUIInputAction(UIButtonEventNames::MENU_CONFIRM));
    BackButton = Opened(m_InputManager->GetUIInputAction(UIButtonEventNames::MENU_BACK));
    UpButton = Opened(m_InputManager->GetUIInputAction(UIButtonEventNames::UP));
    DownButton = Opened(m_InputManager->GetUIInputAction(UIButtonEventNames::DOWN));
    RightButton = Opened(m_InputManager->GetUIInputAction(UIButtonEventNames::RIGHT));
    LeftButton = Opened(m_InputManager->GetUIInputAction(UIButtonEventNames::LEFT));
    HorizontalAxis = Opened(m_InputManager->GetAxisUIAction(AxisUIEventNames::HORIZONTAL));
    VerticalAxis = Opened(m_InputManager->GetAxisUIAction(AxisUIEventNames::VERTICAL));
}
