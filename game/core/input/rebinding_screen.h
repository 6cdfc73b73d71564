#pragma once

#include "engine/scene/prefab.h"
#include "engine/ui/canvas_group.h"
#include "game/core/input/button_action_bind.h"
#include "game/core/input/input_configuration_so.h"

/// Makes a rebinding row for every gameplay button, and lets one of them listen at a time.
class ActionBindList : public Component {
public:
    static void Describe(Schema<ActionBindList>& schema);

    void Show(InputConfigurationSO* configuration);
    void Hide();

    /// A row has been rebound since the list was last shown.
    bool changeHappened() const { return _changeHappened; }

    Event<bool> onBindingHappening;

private:
    void AddRow(ButtonAction& action);
    void OnRowListens(ButtonActionBind* listening);
    void OnRowFinished(bool successful);

    Asset<Prefab> buttonActionTemplate;

    std::vector<Ref<ButtonActionBind>> _actionBinds;
    bool _changeHappened = false;
};

/// The rebinding page of the interface manager's pause panel. It stores the bindings when it closes after a change.
class RebindingScreen : public Component {
public:
    static void Describe(Schema<RebindingScreen>& schema);

    void Show();
    void Hide();

private:
    Ref<ActionBindList> bindingList;
    Ref<CanvasGroup> canvasGroup;
};
