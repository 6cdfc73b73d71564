#pragma once

#include "engine/scene/component.h"

class ButtonAction;
class ButtonActionBind;

/// The register of the rebinding rows. It stands on the input manager's object, or below it.
class ActionBindController : public Component {
public:
    void AddBindAction(ButtonActionBind& row);
    /// The action of the first row that has this control, or nothing.
    ButtonAction* GetButtonAction(std::string_view path) const;
    void ButtonRebinded() { OnButtonRebind.Raise(); }

    /// Raised when two actions have swapped controls.
    Event<> OnButtonRebind;

private:
    std::vector<Ref<ButtonActionBind>> m_ActionBindList;
};
