#pragma once

#include "game/menus/ui_state.h"

/// A screen under the video settings, with one setting and a way back. It takes the pause backdrop away, so that the
/// game is seen as the setting leaves it.
class UIVideoPageState : public UIState {
public:
    struct PageData {
        static void Describe(Schema<PageData>& schema);

        Ref<SceneObject> CanvasContainer;
        Ref<SceneObject> PauseBackground;
        Ref<Button> BackButton;
    };

    void OnEnter() override;
    void OnExit() override;

protected:
    UIVideoPageState(const PageData& page, Ref<Selectable> setting, StateMachine& machine)
        : UIState(machine), _page(page), _setting(setting) {}

private:
    /// Shows and applies the stored value.
    virtual void LoadData() = 0;
    virtual void Save() = 0;

    void OnBackHandler() override { BackAndSave(); }

    void OnBackButton() { BackAndSave(); }
    void BackAndSave();

    PageData _page;
    Ref<Selectable> _setting;
};
