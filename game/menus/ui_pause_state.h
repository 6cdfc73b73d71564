/*
 * Declares the pause list, the references it works on and the short delay that guards its back
 * input.
 */
#pragma once

#include "game/menus/store_page.h"
#include "game/menus/ui_state.h"

/// The pause menu's own list.
class UIPauseState : public UIListState {
public:
    struct Data {
        static void Describe(Schema<Data>& schema);

        Ref<SceneObject> CanvasContainer;
        Ref<RectTransform> Selector;
        // Not part of the schema: the constructor fetches it from the input manager. It may be
        // null, and OnEnter checks for that.
        Ref<ButtonAction> PauseButton;
        Ref<Button> ResumeButton;
        Ref<Button> LastCheckpointButton;
        Ref<Button> LoadButton;
        Ref<Button> NewGameButton;
        Ref<Button> SettingsButton;
        Ref<Button> SwitchAccountButton;
        Ref<Button> QuitButton;
        Ref<SceneObject> VersionDisplay;
        Ref<SceneObject> ConfirmBackPanel;
        // Optional, and read just by the wishlist handler.
        Asset<SteamDataSO> SteamData;
    };

    UIPauseState(Data data, StateMachine& machine);

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    // No entry leads to these two.
    void OnWishListButtonClick() { OpenStorePage(m_Data.SteamData); }
    void OnBackMenuClick() {}

private:
    void OnBackHandler() override;

    void InitializePauseButton();
    void OnPauseButton(ButtonEventData data);
    void OnResumeButtonClick();
    void OnLoadClick();
    void OnLastCheckpointClick();
    void OnNewGameClick();
    void OnSettingsClick();
    void OnSwitchAccountClick();
    void OnQuitClick();

    Data m_Data;
    // True from OnEnter until OnUpdate has counted past the delay.
    bool m_blockBack = false;
    // Real seconds since the menu opened. It stops counting once the block is lifted.
    float m_TimeUnblock = 0.0f;
};
