/*
 * Finds button actions for the dialogue components and reopens them while a dialog needs them. A
 * single DialogueButton is turned into a name and then into an action, which may be null. A list
 * of names gives a list of the actions found, so its users can loop over it without null checks.
 */
#include "game/dialogue/dialogue_actions.h"

#include "engine/ui/image.h"
#include "game/core/framework/level_editor.h"
#include "game/core/input/input_manager.h"

namespace Quellmark::Corvane::Dialogue {

std::string_view ActionNameOf(DialogueButton button) {
    using enum DialogueButton;
    const bool isHers = button != CONTINUE_DIALOGUE && button != UP && button != DOWN;
    // The enumerator's own name serves as the action's name, so renaming an enumerator changes
    // which action is looked up.
    return isHers ? EnumName(button) : "";
}

ButtonAction* FindAction(DialogueButton button) {
    const std::string_view name = ActionNameOf(button);
    return name.empty() ? nullptr : LevelEditor::instance->inputManager->GetInputAction(name);
}

ButtonActions FindActions(std::initializer_list<std::string_view> names) {
    ButtonActions actions;
    if (!LevelEditor::instance) return actions;
    for (std::string_view name : names) {
        if (ButtonAction* action = LevelEditor::instance->inputManager->GetInputAction(name)) actions.push_back(action);
    }
    return actions;
}

ButtonActions FindConfirmActions() {
    return FindActions({ButtonEventNames::JUMP, ButtonEventNames::SPIRIT_PUT_ABSORB,
                        ButtonEventNames::SPIRIT_ROTATE_RIGHT, ButtonEventNames::INTERACT,
                        ButtonEventNames::DIALOGUE_CONTINUE});
}

void KeepOpen(std::span<const Ref<ButtonAction>> actions) {
    if (!LevelEditor::IsPlaying()) return;
    for (const Ref<ButtonAction>& action : actions) {
        if (!action->enabled()) action->SetEnabled(true);
    }
}

Routine FillOver(Ref<Image> image, float duration) {
    co_await Over(duration, [image](float t) {
        // The last step, at t = 1, writes 0 and not 1, so a completed hold does not leave the
        // image full.
        if (image) image->fillAmount = t < 1.0f ? t : 0.0f;
    });
}

}  // namespace Quellmark::Corvane::Dialogue
