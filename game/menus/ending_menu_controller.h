#pragma once

#include "game/menus/menu_controller.h"
#include "game/menus/question_states.h"
#include "game/menus/ui_end_screen_state.h"

/// Runs the end screen. Its scene has no director, so it ticks the menu input itself.
class EndingMenuController : public MenuController {
public:
    static void Describe(Schema<EndingMenuController>& schema);

private:
    void Start() override;
    void Update() override { m_InputManager->UpdateDemoEnding(); }

    Ref<InputManager> m_InputManager;
    UIEndScreenState::Data m_UIEndScreenData;
    UIQuitFromMenuState::Data m_UIQuitData;
};
