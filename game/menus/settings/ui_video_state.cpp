/*
 * Runs the video settings menu, which leads to the pages for single settings and can restore the
 * defaults. Building it already applies the stored brightness and labels the stored screen mode.
 * The resolution and mode indices are held here between LoadData and Save, while the brightness is
 * held in the volume itself. The pages store their own values, so this menu writes only on restore
 * or when ConfigureScreenMode is called.
 */
#include "game/menus/settings/ui_video_state.h"

#include "engine/flowchart/flow_variable.h"
#include "game/menus/settings/stored_settings.h"
#include "game/menus/settings/ui_brightness_screen_state.h"
#include "game/menus/settings/ui_dialogue_size_state.h"
#include "game/menus/settings/ui_resolution_state.h"
#include "game/menus/settings/ui_settings_state.h"
#include "game/narrative/localization_ink_variable.h"

void UIVideoState::Data::Describe(Schema<Data>& schema) {
    schema.Field("CanvasContainer", &Data::CanvasContainer).Required();
    schema.Field("Selector", &Data::Selector).Required();
    schema.Field("BrightnessButton", &Data::BrightnessButton).Required();
    schema.Field("ResolutionButton", &Data::ResolutionButton).Required();
    schema.Field("DialogueBoxSize", &Data::DialogueBoxSize).Required();
    schema.Field("RestoreButton", &Data::RestoreButton).Required();
    schema.Field("BackButton", &Data::BackButton).Required();
    schema.Field("BrightnessVolume", &Data::BrightnessVolume).Required();
    schema.Field("GameResolutions", &Data::GameResolutions).Required();
    schema.Field("ScreenModeText", &Data::ScreenModeText).Required();
    schema.Field("ScreenModeData", &Data::ScreenModeData).Required();
}

UIVideoState::UIVideoState(Data data, StateMachine& machine) : UIState(machine), m_Data(data) { LoadData(); }

void UIVideoState::LoadData() {
    m_Data.BrightnessVolume->postExposure = SaveStore().Get(SaveKeys::kBrightness, kDefaultBrightness);
    m_ResolutionIndex = m_Data.GameResolutions->StoredIndex();
    m_CurrentModeIndex = m_Data.ScreenModeData->StoredIndex();
    // The index must lie within the mode list, as at() throws otherwise.
    UpdateLabelText(m_Data.ScreenModeData->m_ScreenModes.at(m_CurrentModeIndex));
}

void UIVideoState::UpdateLabelText(const ScreenModes& entry) {
    const Ref<LocalizationInkVariable> label = m_Data.ScreenModeText->Get<LocalizationInkVariable>();
    // The key is changed only if the variable exists as a string. Otherwise the label keeps its
    // former key, and the name that failed is logged.
    if (GlobalVariables::Get().FindAs<std::string>(entry.InkVariable)) {
        label->ChangeKey(entry.InkVariable);
    } else {
        Log::Info("Could not get value from Inky Variable: {}", entry.InkVariable);
    }
}

void UIVideoState::OnEnter() {
    UIState::OnEnter();
    SetEntries({m_Data.BrightnessButton, m_Data.DialogueBoxSize, m_Data.RestoreButton, m_Data.BackButton});
    m_Data.CanvasContainer->SetActive(true);
    OnClick(m_Data.BrightnessButton, &UIVideoState::OnBrightnessButton);
    OnClick(m_Data.ResolutionButton, &UIVideoState::OnResolutionButton);
    OnClick(m_Data.DialogueBoxSize, &UIVideoState::OnDialogueBoxSizeButton);
    OnClick(m_Data.RestoreButton, &UIVideoState::OnRestoreButton);
    OnClick(m_Data.BackButton, &UIVideoState::OnBackButton, PauseAudioController::OnBack);
    SelectEntry(0);
}

void UIVideoState::OnExit() {
    UIState::OnExit();
    m_Data.CanvasContainer->SetActive(false);
}

void UIVideoState::OnSelectHandler() {
    // Each entry needs a Text among its children, because the marker is placed beside that label.
    const Ref<Text> label = m_CurrentSelectable->Object().GetInChildren<Text>();
    ShowMarker(*m_Data.Selector, label->Object(), kBesideLabel);
}

void UIVideoState::OnBrightnessButton() { m_StateMachine.ChangeState<UIBrightnessScreenState>(); }

void UIVideoState::OnResolutionButton() { m_StateMachine.ChangeState<UIResolutionState>(); }

void UIVideoState::OnDialogueBoxSizeButton() { m_StateMachine.ChangeState<UIDialogueSizeState>(); }

// Writes nothing itself: OnRestoreButton and ConfigureScreenMode store their changes at once, and
// the pages do so when they are left.
void UIVideoState::BackAndSave() { m_StateMachine.ChangeState<UISettingsState>(); }

void UIVideoState::OnRestoreButton() {
    constexpr int kDefault = GameResolutionData::kDefaultIndex;
    const std::vector<GameResolution> resolutions = m_Data.GameResolutions->ResolutionsSupportCheck();
    // The default is taken only if the list reaches that far and the display supports it.
    // Otherwise m_ResolutionIndex keeps its value, and Save writes that one again.
    if (kDefault < std::ssize(resolutions) && resolutions[kDefault].Supported) m_ResolutionIndex = kDefault;

    // Written straight to the store because Save does not cover the dialogue size. The size page
    // reads it when next entered.
    SaveStore().Set(SaveKeys::kDialogueSize, kDefaultDialogueSize);
    m_Data.BrightnessVolume->postExposure = kDefaultBrightness;
    m_IsFullscreen = m_DefaultFullscreenValue;
    m_CurrentModeIndex = 0;
    UpdateLabelText(m_Data.ScreenModeData->m_ScreenModes.at(0));
    Save();
}

void UIVideoState::ConfigureScreenMode(int index) {
    const std::vector<ScreenModes>& modes = m_Data.ScreenModeData->m_ScreenModes;
    // An index outside the list is dropped before anything changes, so the label, the display and
    // the store stay as they were.
    if (index < 0 || index >= std::ssize(modes)) return;
    m_CurrentModeIndex = index;
    m_IsFullscreen = modes[index].Mode == ScreenMode::FULLSCREEN;
    UpdateLabelText(modes[index]);
    modes[index].ApplyToDisplay();
    // Stores the mode alone, so brightness and resolution are not written along with it.
    SaveScreenMode();
}

void UIVideoState::Save() {
    // The exposure is optional, and an unset one is stored as the default brightness.
    SaveStore().Set(SaveKeys::kBrightness, m_Data.BrightnessVolume->postExposure.value_or(kDefaultBrightness));
    SaveStore().Set(SaveKeys::kResolutionIndex, m_ResolutionIndex);
    SaveScreenMode();
}

// Writes the index and the fullscreen flag together, so that the store does not pair a new index
// with an older flag. Both Save and ConfigureScreenMode set the two members before they get here.
void UIVideoState::SaveScreenMode() {
    SaveStore().Set(SaveKeys::kScreenModeIndex, m_CurrentModeIndex);
    SaveStore().Set(SaveKeys::kIsFullscreen, m_IsFullscreen);
}
