/*
 * Runs the brightness page, whose slider value is applied through OnBrightnessChange and kept in
 * the save store. Building the state loads and applies the stored value, so it counts even if the
 * page is never opened. The component at the end holds the page's data and can collect the scene's
 * volumes into it.
 */
#include "game/menus/settings/ui_brightness_screen_state.h"

#include "game/menus/settings/stored_settings.h"

REGISTER_COMPONENT(UIBrightnessScreen);

namespace {

constexpr float kBrightnessRate = 0.5f;  // stops per second of holding

}  // namespace

void UIBrightnessScreenState::Data::Describe(Schema<Data>& schema) {
    schema.Extends<PageData>();
    schema.Field("BrightnessSlider", &Data::BrightnessSlider).Required();
    schema.Field("BrightnessVolume", &Data::BrightnessVolume).Required();
    schema.Field("Volumes", &Data::Volumes);
}

UIBrightnessScreenState::UIBrightnessScreenState(Data data, StateMachine& machine)
    : UIVideoPageState(data, data.BrightnessSlider, machine), m_Data(data) {
    LoadData();
}

void UIBrightnessScreenState::OnEnter() {
    UIVideoPageState::OnEnter();
    m_Data.BrightnessSlider->onValueChanged.AddWhileEnabled(this, &UIBrightnessScreenState::OnBrightnessChange);
    m_Data.BrightnessVolume->SetEnabled(true);
}

void UIBrightnessScreenState::LoadData() {
    m_Data.BrightnessSlider->SetValue(SaveStore().Get(SaveKeys::kBrightness, kDefaultBrightness));
    // The listener is added only in OnEnter, so the loaded value has to be applied by hand here.
    OnBrightnessChange(m_Data.BrightnessSlider->GetValue());
}

void UIBrightnessScreenState::Save() { SaveStore().Set(SaveKeys::kBrightness, m_Data.BrightnessSlider->GetValue()); }

// Holding for one second asks for a change of 0.5; at 50 frames per second that is 0.01 per frame.
void UIBrightnessScreenState::OnRightHandlerHold() { Slide(kBrightnessRate * Time::RealDelta()); }

void UIBrightnessScreenState::OnLeftHandlerHold() { Slide(-kBrightnessRate * Time::RealDelta()); }

void UIBrightnessScreenState::ActiveVolumes(bool active) {
    for (const Ref<Volume>& volume : m_Data.Volumes) {
        // Empty references in the list are skipped.
        if (volume) volume->SetEnabled(active);
    }
}

void UIBrightnessScreen::Describe(Schema<UIBrightnessScreen>& schema) {
    schema.Field("Data", &UIBrightnessScreen::Data).Required();
    schema.Operation("GetAllVolumeComponents", &UIBrightnessScreen::GetAllVolumeComponents);
}

void UIBrightnessScreen::GetAllVolumeComponents() {
    const std::vector<Volume*> volumes = World::Get().FindAll<Volume>();
    // Replaces the list instead of adding to it, so running the operation again leaves no
    // duplicates.
    Data.Volumes.assign(volumes.begin(), volumes.end());
}
