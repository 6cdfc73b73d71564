#pragma once

#include "engine/render/volume.h"
#include "engine/ui/text.h"
#include "game/menus/settings/display_settings.h"
#include "game/menus/ui_state.h"

/// Leads to the brightness, dialogue size and resolution screens, and restores their defaults.
class UIVideoState : public UIState {
public:
    struct Data {
        static void Describe(Schema<Data>& schema);

        Ref<SceneObject> CanvasContainer;
        Ref<RectTransform> Selector;
        Ref<Button> BrightnessButton;
        /// Not in the list: only the pointer reaches it.
        Ref<Button> ResolutionButton;
        Ref<Button> DialogueBoxSize;
        Ref<Button> RestoreButton;
        Ref<Button> BackButton;
        Ref<Volume> BrightnessVolume;
        Asset<GameResolutionData> GameResolutions;
        /// Has a LocalizationInkVariable beside it.
        Ref<Text> ScreenModeText;
        Asset<ScreenModesData> ScreenModeData;
    };

    UIVideoState(Data data, StateMachine& machine);

    void OnEnter() override;
    void OnExit() override;

    // These apply a screen mode and store it. No entry leads to them: the screen mode is only a label.
    void NextScreenMode() { ConfigureScreenMode(m_CurrentModeIndex + 1); }
    void PreviousScreenMode() { ConfigureScreenMode(m_CurrentModeIndex - 1); }
    void ConfigureScreenMode(int index);

private:
    void OnSelectHandler() override;
    void OnBackHandler() override { BackAndSave(); }

    void LoadData();
    void UpdateLabelText(const ScreenModes& entry);
    void Save();
    void SaveScreenMode();
    void OnBrightnessButton();
    void OnResolutionButton();
    void OnDialogueBoxSizeButton();
    void OnRestoreButton();
    void OnBackButton() { BackAndSave(); }
    void BackAndSave();

    static constexpr bool m_DefaultFullscreenValue = true;

    Data m_Data;
    int m_ResolutionIndex = 0;
    int m_CurrentModeIndex = 0;
    bool m_IsFullscreen = false;
};
