/*
 * Checks one configurable key every frame and asks the world to quit when that key is pressed.
 */
#include "game/core/debug/quit_game_on_keypress.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"

REGISTER_COMPONENT(QuitGameOnKeypress);

void QuitGameOnKeypress::Describe(Schema<QuitGameOnKeypress>& schema) { schema.Field("key", &QuitGameOnKeypress::key); }

void QuitGameOnKeypress::Update() {
    if (Input::WasPressed(key)) World::Get().Quit();
}
