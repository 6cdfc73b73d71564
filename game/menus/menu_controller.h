#pragma once

#include "game/menus/ui_state.h"

/// What the pause menu and the end screen share: a machine of screens that all get the same actions and colours.
class MenuController : public Component {
public:
    static void Describe(Schema<MenuController>& schema);

protected:
    template <class Screen>
    void AddScreen(typename Screen::Data data) {
        if constexpr (requires { data.HighlightColor; }) {
            data.NormalColor = m_NormalColor;
            data.HighlightColor = m_HighlightColor;
        }
        auto screen = std::make_unique<Screen>(std::move(data), m_StateMachine);
        screen->MenuButtons = m_MenuButtons;
        m_StateMachine.AddState(std::move(screen));
    }

    UIState::StateMachine m_StateMachine;
    PauseButtons m_MenuButtons;

private:
    Color m_NormalColor{11.0f, 13.0f, 84.0f, 1.0f};
    Color m_HighlightColor{180.0f, 60.0f, 100.0f, 1.0f};
};
