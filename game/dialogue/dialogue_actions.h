#pragma once

#include <span>

#include "game/core/input/button_action.h"

class Image;

namespace Quellmark::Corvane::Dialogue {

/// The buttons that a prompt or a zone can name. Only the heroine's own four give an action.
enum class DialogueButton { JUMP, INTERACT, CONTINUE_DIALOGUE, SPIRIT_ROTATE_RIGHT, SPIRIT_PUT_ABSORB, UP, DOWN };

/// Empty for a button that is not one of the heroine's.
std::string_view ActionNameOf(DialogueButton button);
/// Nothing for such a button, or if the scene lacks the action.
ButtonAction* FindAction(DialogueButton button);

using ButtonActions = std::vector<Ref<ButtonAction>>;

/// The scene's gameplay actions of these names, without those that it lacks.
ButtonActions FindActions(std::initializer_list<std::string_view> names);
/// The heroine's four buttons and CONTINUE_DIALOGUE: any of them turns a page or takes a choice.
ButtonActions FindConfirmActions();

/// For every frame in which a dialog listens. Blocking the heroine closes her buttons, and so does the pause menu,
/// which does not open them again while she is blocked.
void KeepOpen(std::span<const Ref<ButtonAction>> actions);

/// Fills the image, if there is one, over that many seconds, and empties it again.
Routine FillOver(Ref<Image> image, float duration);

}  // namespace Quellmark::Corvane::Dialogue
