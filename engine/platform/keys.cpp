/*
 * Holds the fixed table that ties SDL scancodes to the engine's key names, and makes the label a
 * player reads for a key. The names follow the US layout and do not change with the player's;
 * KeyLabel alone asks SDL for the layout in use, and spells out the table's name where that gives
 * no visible character.
 */
#include "engine/platform/keys.h"

#include <SDL.h>

#include "engine/platform/window.h"

namespace platform {
namespace {

// clang-format off
constexpr Key kKeys[] = {
    {SDL_SCANCODE_A, "a"}, {SDL_SCANCODE_B, "b"}, {SDL_SCANCODE_C, "c"}, {SDL_SCANCODE_D, "d"}, {SDL_SCANCODE_E, "e"},
    {SDL_SCANCODE_F, "f"}, {SDL_SCANCODE_G, "g"}, {SDL_SCANCODE_H, "h"}, {SDL_SCANCODE_I, "i"}, {SDL_SCANCODE_J, "j"},
    {SDL_SCANCODE_K, "k"}, {SDL_SCANCODE_L, "l"}, {SDL_SCANCODE_M, "m"}, {SDL_SCANCODE_N, "n"}, {SDL_SCANCODE_O, "o"},
    {SDL_SCANCODE_P, "p"}, {SDL_SCANCODE_Q, "q"}, {SDL_SCANCODE_R, "r"}, {SDL_SCANCODE_S, "s"}, {SDL_SCANCODE_T, "t"},
    {SDL_SCANCODE_U, "u"}, {SDL_SCANCODE_V, "v"}, {SDL_SCANCODE_W, "w"}, {SDL_SCANCODE_X, "x"}, {SDL_SCANCODE_Y, "y"},
    {SDL_SCANCODE_Z, "z"}, {SDL_SCANCODE_1, "1"}, {SDL_SCANCODE_2, "2"}, {SDL_SCANCODE_3, "3"}, {SDL_SCANCODE_4, "4"},
    {SDL_SCANCODE_5, "5"}, {SDL_SCANCODE_6, "6"}, {SDL_SCANCODE_7, "7"}, {SDL_SCANCODE_8, "8"}, {SDL_SCANCODE_9, "9"},
    {SDL_SCANCODE_0, "0"}, {SDL_SCANCODE_SPACE, "space"}, {SDL_SCANCODE_RETURN, "enter"},
    {SDL_SCANCODE_ESCAPE, "escape"}, {SDL_SCANCODE_TAB, "tab"}, {SDL_SCANCODE_BACKSPACE, "backspace"},
    {SDL_SCANCODE_LEFT, "leftArrow"}, {SDL_SCANCODE_RIGHT, "rightArrow"}, {SDL_SCANCODE_UP, "upArrow"},
    {SDL_SCANCODE_DOWN, "downArrow"}, {SDL_SCANCODE_LSHIFT, "leftShift"}, {SDL_SCANCODE_RSHIFT, "rightShift"},
    {SDL_SCANCODE_LCTRL, "leftCtrl"}, {SDL_SCANCODE_RCTRL, "rightCtrl"}, {SDL_SCANCODE_LALT, "leftAlt"},
    {SDL_SCANCODE_RALT, "rightAlt"}, {SDL_SCANCODE_CAPSLOCK, "capsLock"}, {SDL_SCANCODE_INSERT, "insert"},
    {SDL_SCANCODE_DELETE, "delete"}, {SDL_SCANCODE_HOME, "home"}, {SDL_SCANCODE_END, "end"},
    {SDL_SCANCODE_PAGEUP, "pageUp"}, {SDL_SCANCODE_PAGEDOWN, "pageDown"}, {SDL_SCANCODE_GRAVE, "backquote"},
    {SDL_SCANCODE_MINUS, "minus"}, {SDL_SCANCODE_EQUALS, "equals"}, {SDL_SCANCODE_LEFTBRACKET, "leftBracket"},
    {SDL_SCANCODE_RIGHTBRACKET, "rightBracket"}, {SDL_SCANCODE_BACKSLASH, "backslash"},
    {SDL_SCANCODE_SEMICOLON, "semicolon"}, {SDL_SCANCODE_APOSTROPHE, "quote"}, {SDL_SCANCODE_COMMA, "comma"},
    {SDL_SCANCODE_PERIOD, "period"}, {SDL_SCANCODE_SLASH, "slash"}, {SDL_SCANCODE_KP_ENTER, "numpadEnter"},
    {SDL_SCANCODE_KP_PLUS, "numpadPlus"}, {SDL_SCANCODE_KP_MINUS, "numpadMinus"},
    {SDL_SCANCODE_KP_MULTIPLY, "numpadMultiply"}, {SDL_SCANCODE_KP_DIVIDE, "numpadDivide"},
    {SDL_SCANCODE_KP_PERIOD, "numpadPeriod"}, {SDL_SCANCODE_KP_0, "numpad0"}, {SDL_SCANCODE_KP_1, "numpad1"},
    {SDL_SCANCODE_KP_2, "numpad2"}, {SDL_SCANCODE_KP_3, "numpad3"}, {SDL_SCANCODE_KP_4, "numpad4"},
    {SDL_SCANCODE_KP_5, "numpad5"}, {SDL_SCANCODE_KP_6, "numpad6"}, {SDL_SCANCODE_KP_7, "numpad7"},
    {SDL_SCANCODE_KP_8, "numpad8"}, {SDL_SCANCODE_KP_9, "numpad9"}, {SDL_SCANCODE_F1, "f1"}, {SDL_SCANCODE_F2, "f2"},
    {SDL_SCANCODE_F3, "f3"}, {SDL_SCANCODE_F4, "f4"}, {SDL_SCANCODE_F5, "f5"}, {SDL_SCANCODE_F6, "f6"},
    {SDL_SCANCODE_F7, "f7"}, {SDL_SCANCODE_F8, "f8"}, {SDL_SCANCODE_F9, "f9"}, {SDL_SCANCODE_F10, "f10"},
    {SDL_SCANCODE_F11, "f11"}, {SDL_SCANCODE_F12, "f12"},
};
// clang-format on

/// "leftShift" gives "Left Shift", "numpad1" gives "Numpad 1" and "f1" gives "F1".
std::string SpellOut(std::string_view name) {
    // The name must not be empty, since its first character is read unchecked. A digit passes
    // through the upper-casing as it is, so "1" stays "1".
    std::string label(1, static_cast<char>(SDL_toupper(name.front())));
    const bool onKeypad = name.starts_with("numpad");
    for (const char letter : name.substr(1)) {
        // Digits start a new word on the keypad only, which keeps "f10" together as "F10". The
        // loop begins at the second character, so no label starts with a space.
        if (SDL_isupper(letter) || (onKeypad && SDL_isdigit(letter))) label += ' ';
        label += letter;
    }
    return label;
}

}  // namespace

// The span points into a static table, so it and the names in it stay valid for the whole run.
std::span<const Key> Keys() { return kKeys; }

// On a German layout the key named "y" is labelled "Z", because its place carries that letter
// there. Headless there is no layout to ask, and the label is always the spelled-out name.
std::string KeyLabel(const Key& key) {
    if (Window::IsOpen()) {
        const SDL_Keycode symbol = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(key.scancode));
        // Lets through the visible ASCII characters, 33 to 126. Space, tab and enter lie below and
        // are spelled out. Arrows, function keys and the keypad have far larger SDL codes, so
        // keypad 1 reads "Numpad 1" and is not mistaken for the "1" in the top row.
        const bool printable = symbol > SDLK_SPACE && symbol < SDLK_DELETE;
        if (printable) return SDL_GetKeyName(symbol);
    }
    return SpellOut(key.name);
}

}  // namespace platform
