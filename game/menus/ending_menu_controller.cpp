/*
 * Starts the end screen: it fetches the menu actions, registers the end screen and its quit
 * question, opens the former, then shows the cursor and uncovers the picture.
 */
#include "game/menus/ending_menu_controller.h"

#include "engine/platform/cursor.h"
#include "game/core/fade/fade_controller.h"

REGISTER_COMPONENT(EndingMenuController);

namespace {

constexpr float kUncoverTime = 1.5f;

}  // namespace

void EndingMenuController::Describe(Schema<EndingMenuController>& schema) {
    schema.Extends<MenuController>();
    schema.Field("m_InputManager", &EndingMenuController::m_InputManager).Required();
    schema.Field("m_UIEndScreenData", &EndingMenuController::m_UIEndScreenData).Required();
    schema.Field("m_UIQuitData", &EndingMenuController::m_UIQuitData).Required();
}

void EndingMenuController::Start() {
    // Has to precede AddScreen, which copies m_MenuButtons into each screen; filled later, the
    // actions would not reach them.
    m_MenuButtons.Setup(*m_InputManager);
    AddScreen<UIEndScreenState>(m_UIEndScreenData);
    AddScreen<UIQuitFromMenuState>(m_UIQuitData);
    m_StateMachine.ChangeState<UIEndScreenState>();
    Cursor::SetVisible(true);
    Quellmark::Fade::FadeController::Instance()->FadeOut(kUncoverTime);
}
