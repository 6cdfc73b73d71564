/*
 * Keeps the list of rebinding rows and searches it by control path, so that a row can find which
 * action already holds a control.
 */
#include "game/core/input/action_bind_controller.h"

#include "game/core/framework/lists.h"
#include "game/core/input/button_action_bind.h"

REGISTER_COMPONENT(ActionBindController);

void ActionBindController::AddBindAction(ButtonActionBind& row) {
    // Rows that no longer exist leave empty references behind; they are dropped here, so the list
    // does not grow with each new set of rows.
    std::erase_if(m_ActionBindList, [](const Ref<ButtonActionBind>& listed) { return !listed; });
    AddOnce(m_ActionBindList, Ref(&row));
}

ButtonAction* ActionBindController::GetButtonAction(std::string_view path) const {
    for (const Ref<ButtonActionBind>& row : m_ActionBindList) {
        // The action is used unchecked: a row has to have its action before it is added.
        if (row && Contains(row->Action()->paths, path)) return row->Action();
    }
    return nullptr;
}
