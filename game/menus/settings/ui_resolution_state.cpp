/*
 * Steps through the list of resolutions and stores the last supported one reached. The shown index
 * and the chosen index are kept apart, because an unsupported entry can be looked at but not
 * chosen. Key presses and arrow clicks both end in Step, which has ConfigureResolutions redraw the
 * text and arrows. The base class reloads the stored index on entry and saves the chosen one on
 * leaving.
 */
#include "game/menus/settings/ui_resolution_state.h"

#include "game/menus/settings/stored_settings.h"

namespace {

constexpr int kResolutionRow = 0;
constexpr Color kUnsupportedColor{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

void UIResolutionState::Data::Describe(Schema<Data>& schema) {
    schema.Extends<PageData>();
    schema.Field("Selector", &Data::Selector).Required();
    schema.Field("ResolutionButton", &Data::ResolutionButton).Required();
    schema.Field("ResolutionText", &Data::ResolutionText).Required();
    schema.Field("LeftArrow", &Data::LeftArrow).Required();
    schema.Field("RightArrow", &Data::RightArrow).Required();
    schema.Field("ArrowEnable", &Data::ArrowEnable).Required();
    schema.Field("GameResolutions", &Data::GameResolutions).Required();
}

UIResolutionState::UIResolutionState(Data data, StateMachine& machine)
    : UIVideoPageState(data, data.ResolutionButton, machine),
      m_Data(data),
      _resolutions(data.GameResolutions->ResolutionsSupportCheck()) {
    // Needs _resolutions to be filled already, since ConfigureResolutions looks the entry up
    // there. The support check is made once, when the screen is built.
    LoadData();
}

void UIResolutionState::OnEnter() {
    UIVideoPageState::OnEnter();
    OnClick(m_Data.LeftArrow->Get<Button>(), &UIResolutionState::OnLeftArrowClick, PauseAudioController::OnHorizontal);
    OnClick(m_Data.RightArrow->Get<Button>(), &UIResolutionState::OnRightArrowClick,
            PauseAudioController::OnHorizontal);
}

void UIResolutionState::LoadData() {
    m_ResolutionIndex = m_Data.GameResolutions->StoredIndex();
    ConfigureResolutions(m_ResolutionIndex);
}

void UIResolutionState::Save() { SaveStore().Set(SaveKeys::kResolutionIndex, m_ResolutionIndex); }

void UIResolutionState::OnUp(ButtonEventData data) {
    UIState::OnUp(data);
    // The arrows are lit only while the resolution row is selected, so they are drawn again after
    // the base has handled the press.
    ConfigureResolutions(m_CurrentResolutionIndex);
}

void UIResolutionState::OnDown(ButtonEventData data) {
    UIState::OnDown(data);
    ConfigureResolutions(m_CurrentResolutionIndex);
}

void UIResolutionState::OnSelectHandler() {
    m_Data.Selector->Object().SetActive(false);
    if (m_Index != kResolutionRow) return;
    const Ref<Text> label = m_Data.ResolutionButton->Object().GetInChildren<Text>();
    ShowMarker(*m_Data.Selector, label->Object(), kBesideLabel);
}

void UIResolutionState::Step(int step) {
    const int index = m_CurrentResolutionIndex + step;
    if (m_Index != kResolutionRow || index < 0 || index >= std::ssize(_resolutions)) return;
    ConfigureResolutions(index);
    // Say entry 1 of three is unsupported. Stepping right from 0 shows 1 in grey and leaves 0
    // stored; a second step shows 2 and, if that is supported, stores it.
    if (!_resolutions[index].Supported) return;
    m_ResolutionIndex = index;
    Save();
}

void UIResolutionState::ConfigureResolutions(int index) {
    const GameResolution& entry = _resolutions.at(index);
    m_CurrentResolutionIndex = index;
    m_Data.ResolutionText->text = fmt::format("{}x{}", entry.Width, entry.Height);
    m_Data.ResolutionText->color = entry.Supported ? kWhite : kUnsupportedColor;

    // An arrow is lit only if there is an entry on its side: at index 0 the left one is not, and
    // at the last index the right one is not.
    const Sprite* lit = m_Index == kResolutionRow ? m_Data.ArrowEnable : nullptr;
    m_Data.LeftArrow->overrideSprite = index > 0 ? lit : nullptr;
    m_Data.RightArrow->overrideSprite = index + 1 < std::ssize(_resolutions) ? lit : nullptr;
}

void UIResolutionState::OnResolutionButton() {
    SelectEntry(kResolutionRow);
    ConfigureResolutions(m_CurrentResolutionIndex);
}

void UIResolutionState::OnLeftArrowClick() {
    // Selecting the row has to come first, because Step does nothing while another entry is
    // selected.
    OnResolutionButton();
    PreviousResolution();
}

void UIResolutionState::OnRightArrowClick() {
    OnResolutionButton();
    NextResolution();
}
