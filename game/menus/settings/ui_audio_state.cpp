/*
 * Runs the volume page by treating each volume as a channel: a slider, a handler that applies the
 * value, a save key and a default. The constructor loads and applies the stored volumes, so they
 * take effect before the page is opened. While it is open, slider changes go straight to the
 * handlers. The store is written only on the way back to the settings list.
 */
#include "game/menus/settings/ui_audio_state.h"

#include "game/menus/settings/stored_settings.h"
#include "game/menus/settings/ui_settings_state.h"

namespace {

constexpr float kVolumeRate = 0.3f;  // per second of holding
// Position of the restore button in OnEnter's list: the volumes are 0 to 4, restore is 5 and back
// is 6.
constexpr int kRestoreEntry = 5;

}  // namespace

void UIAudioState::Data::Describe(Schema<Data>& schema) {
    schema.Field("CanvasContainer", &Data::CanvasContainer).Required();
    schema.Field("Selector", &Data::Selector).Required();
    schema.Field("ButtonTexts", &Data::ButtonTexts).Required();
    schema.Field("MasterVolume", &Data::MasterVolume).Required();
    schema.Field("MusicVolume", &Data::MusicVolume).Required();
    schema.Field("SFXVolume", &Data::SFXVolume).Required();
    schema.Field("AmbienceVolume", &Data::AmbienceVolume).Required();
    schema.Field("UIVolume", &Data::UIVolume).Required();
    schema.Field("RestoreButton", &Data::RestoreButton).Required();
    schema.Field("BackButton", &Data::BackButton).Required();
    schema.Field("NormalColor", &Data::NormalColor);
    schema.Field("HighlightColor", &Data::HighlightColor);
}

// Only the master volume names its own default; the other channels take 1.0 from Channel.
UIAudioState::UIAudioState(Data data, StateMachine& machine)
    : UIState(machine),
      m_Data(std::move(data)),
      _channels{{
          {m_Data.MasterVolume, &UIAudioState::OnMasterVolumeChange, SaveKeys::kMasterVolume,
           SaveManager::kDefaultMasterVolume},
          {m_Data.MusicVolume, &UIAudioState::OnMusicVolumeChange, SaveKeys::kMusicVolume},
          {m_Data.SFXVolume, &UIAudioState::OnSFXVolumeChange, SaveKeys::kSFXVolume},
          {m_Data.AmbienceVolume, &UIAudioState::OnAmbienceVolumeChange, SaveKeys::kAmbienceVolume},
          {m_Data.UIVolume, &UIAudioState::OnUIVolumeChange, SaveKeys::kUIVolume},
      }} {
    LoadData();
}

void UIAudioState::LoadData() {
    for (const Channel& channel : _channels) SetVolume(channel, SaveStore().Get(channel.key, channel.defaultVolume));
}

void UIAudioState::SetVolume(const Channel& channel, float volume) {
    // The handler is called directly because the slider's listeners are added only in OnEnter,
    // while the first load happens in the constructor. It gets the value read back from the
    // slider, so what is heard matches what is shown.
    channel.slider->SetValue(volume);
    (this->*channel.onChange)(channel.slider->GetValue());
}

void UIAudioState::OnEnter() {
    UIState::OnEnter();
    SetEntries({m_Data.MasterVolume, m_Data.MusicVolume, m_Data.SFXVolume, m_Data.AmbienceVolume, m_Data.UIVolume,
                m_Data.RestoreButton, m_Data.BackButton});
    m_Data.CanvasContainer->SetActive(true);
    OnClick(m_Data.RestoreButton, &UIAudioState::OnRestoreButton);
    OnClick(m_Data.BackButton, &UIAudioState::OnBackButton, PauseAudioController::OnBack);
    for (const Channel& channel : _channels) {
        channel.slider->onValueChanged.AddWhileEnabled(this, channel.onChange);
    }
    SelectEntry(0);
}

void UIAudioState::OnExit() {
    UIState::OnExit();
    m_Data.CanvasContainer->SetActive(false);
}

// Multiplying by the frame's real time keeps the speed independent of the frame rate: at 60 frames
// per second a step is 0.3 / 60 = 0.005.
void UIAudioState::OnRightHandlerHold() { Slide(kVolumeRate * Time::RealDelta()); }

void UIAudioState::OnLeftHandlerHold() { Slide(-kVolumeRate * Time::RealDelta()); }

void UIAudioState::OnSelectHandler() {
    SetNormalColorToTexts();
    m_Data.Selector->Object().SetActive(false);
    // The back button, entry 6, gets neither marker nor label colour. Restore, entry 5, gets the
    // marker but keeps its colour.
    if (m_Index > kRestoreEntry) return;
    Text& label = *m_Data.ButtonTexts.at(m_Index);
    if (m_Index < kRestoreEntry) label.color = m_Data.HighlightColor;
    ShowMarker(*m_Data.Selector, label.Object(), kBesideLabel);
}

void UIAudioState::SetNormalColorToTexts() {
    // Leaves out the last label. Adding 1 on the left matters for an empty list, where `size() -
    // 1` would wrap round to a huge number.
    for (size_t index = 0; index + 1 < m_Data.ButtonTexts.size(); ++index) {
        m_Data.ButtonTexts[index]->color = m_Data.NormalColor;
    }
}

// The defaults are heard at once but not stored until BackAndSave runs.
void UIAudioState::OnRestoreButton() {
    for (const Channel& channel : _channels) SetVolume(channel, channel.defaultVolume);
}

void UIAudioState::BackAndSave() {
    for (const Channel& channel : _channels) SaveStore().Set(channel.key, channel.slider->GetValue());
    m_StateMachine.ChangeState<UISettingsState>();
}
