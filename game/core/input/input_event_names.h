/*
 * Gives compile-time names to the texts by which code asks for actions. A text must equal the
 * configured actionName exactly, case included. A mismatch still compiles and shows up only at
 * lookup, as a logged error and a null pointer.
 */
#pragma once

#include <string_view>

// The names that InputManager hands its actions out by, one table for each of its four lookups.

struct ButtonEventNames {
    static constexpr std::string_view JUMP = "JUMP";
    static constexpr std::string_view INTERACT = "INTERACT";
    // The words of the text stand in another order than those of the constant, and the text is
    // what is matched.
    static constexpr std::string_view DIALOGUE_CONTINUE = "CONTINUE_DIALOGUE";
    static constexpr std::string_view SPIRIT_ROTATE_RIGHT = "SPIRIT_ROTATE_RIGHT";
    static constexpr std::string_view SPIRIT_PUT_ABSORB = "SPIRIT_PUT_ABSORB";
    static constexpr std::string_view UP = "UP";
    static constexpr std::string_view DOWN = "DOWN";
    static constexpr std::string_view SKIP = "SKIP";
    static constexpr std::string_view POEM_RETURN = "POEM_RETURN";
};

struct UIButtonEventNames {
    /// No such action is configured: the pause menu listens to MENU_PAUSE.
    static constexpr std::string_view PAUSE = "GAME_PAUSE";
    // The same text as the gameplay "UP", without a clash, because menu actions are searched in
    // their own table.
    static constexpr std::string_view UP = "UP";
    static constexpr std::string_view DOWN = "DOWN";
    static constexpr std::string_view RIGHT = "RIGHT";
    static constexpr std::string_view LEFT = "LEFT";
    static constexpr std::string_view MENU_PAUSE = "PAUSE";
    static constexpr std::string_view MENU_CONFIRM = "CONFIRM";
    static constexpr std::string_view MENU_BACK = "BACK";
};

struct AxisEventNames {
    // Unlike the menu axes below, the gameplay axes carry the suffix "_MOVE".
    static constexpr std::string_view HORIZONTAL = "HORIZONTAL_MOVE";
    static constexpr std::string_view VERTICAL = "VERTICAL_MOVE";
};

struct AxisUIEventNames {
    static constexpr std::string_view HORIZONTAL = "HORIZONTAL";
    static constexpr std::string_view VERTICAL = "VERTICAL";
};
