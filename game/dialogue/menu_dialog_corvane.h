#pragma once

#include "engine/audio/sound_path.h"
#include "game/dialogue/dialogue_actions.h"
#include "game/dialogue/menu_dialog.h"

class Selectable;

namespace Quellmark::Corvane::Dialogue {

/// The game's choice menu: the gameplay buttons and the pointer move its selection and confirm it.
class MenuDialogCorvane : public MenuDialog {
public:
    static void Describe(Schema<MenuDialogCorvane>& schema);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// The selection is this class's own business.
    void CheckEventSystem() override {}
    void OnOptionShown(Button& button) override;

    void BindInputs();
    void CheckSelectable(Selectable* selectable);
    void OnInteract(const ButtonEventData& data);
    void OnUp(const ButtonEventData& data) { Move(data, kUp); }
    void OnDown(const ButtonEventData& data) { Move(data, kDown); }
    void Move(const ButtonEventData& data, Vec2 direction);

    Ref<Selectable> _selectableDefault;
    SoundPath changeEventSFX;
    SoundPath selectEventSFX;

    Ref<Selectable> _currentSelectable;
    ButtonActions characterAction;
    ButtonActions _upButton;
    ButtonActions _downButton;
    bool _showedCursor = false;
};

}  // namespace Quellmark::Corvane::Dialogue
