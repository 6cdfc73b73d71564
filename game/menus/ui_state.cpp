/*
 * Turns button, axis and pointer input into moves through a list of entries. OnEnter binds the
 * inputs, then the derived screen supplies its entries and selects one. Steps reach the virtual
 * handlers, which a screen overrides to change what a direction does; by default up and down move
 * the selection. Each selection ends in OnSelectHandler, where UIListState moves its marker and
 * remembers the index.
 */
#include "game/menus/ui_state.h"

#include "engine/ui/slider.h"

namespace {

constexpr float kVerticalThreshold = 0.75f;
constexpr float kHorizontalThreshold = 0.8f;
constexpr float kHoldDelay = 0.285f;  // seconds before a held axis repeats

bool IsPress(ButtonEventData data) { return data.currentState == InputState::PRESSED; }

}  // namespace

template <class Action, class Data>
void UIState::Bind(const Ref<Action>& action, void (UIState::*handler)(Data)) {
    if (!action) return;
    action->BindWhileEnabled(this, [this, handler](Data data) {
        // Checked at each event and not at binding, so input can be suspended and restored without
        // binding again.
        if (!_inputSuspended) (this->*handler)(data);
    });
}

void UIState::OnEnter() {
    BeginVisit();
    Bind(MenuButtons.ConfirmButton, &UIState::OnConfirm);
    Bind(MenuButtons.BackButton, &UIState::OnBack);
    Bind(MenuButtons.UpButton, &UIState::OnUp);
    Bind(MenuButtons.DownButton, &UIState::OnDown);
    Bind(MenuButtons.RightButton, &UIState::OnRight);
    Bind(MenuButtons.LeftButton, &UIState::OnLeft);
    Bind(MenuButtons.HorizontalAxis, &UIState::OnHorizontalAxis);
    Bind(MenuButtons.VerticalAxis, &UIState::OnVerticalAxis);
    // Runs before the derived screen calls SetEntries, so a screen that wants another entry
    // selects it afterwards.
    m_Index = 0;
}

void UIState::OnExit() { _visit.reset(); }

void UIState::OnConfirm(ButtonEventData data) {
    if (IsPress(data) && m_CurrentSelectable) m_CurrentSelectable->Submit();
}

void UIState::OnBack(ButtonEventData data) {
    if (!IsPress(data)) return;
    PauseAudioController::OnBack();
    OnBackHandler();
}

void UIState::OnUp(ButtonEventData data) {
    if (IsPress(data)) StepVertically(/*up=*/true);
}

void UIState::OnDown(ButtonEventData data) {
    if (IsPress(data)) StepVertically(/*up=*/false);
}

void UIState::OnRight(ButtonEventData data) {
    // A press makes one step with a sound, while hold events go to a separate handler without one.
    if (IsPress(data)) StepHorizontally(/*right=*/true);
    if (data.currentState == InputState::HOLD) OnRightHandlerHold();
}

void UIState::OnLeft(ButtonEventData data) {
    if (IsPress(data)) StepHorizontally(/*right=*/false);
    if (data.currentState == InputState::HOLD) OnLeftHandlerHold();
}

// May pass -1, which SelectEntry wraps to the last entry.
void UIState::OnUpHandler() { SelectEntry(m_Index - 1); }

void UIState::OnDownHandler() { SelectEntry(m_Index + 1); }

void UIState::OnVerticalAxis(AxisEventData data) {
    // The exchange stores the new state and returns the old one, so a push counts once: values of
    // 0.5, 0.8, 0.9 and 0.3 make a single step, at 0.8.
    const bool wasPushed = std::exchange(m_verticalPress, std::abs(data.value) >= kVerticalThreshold);
    if (m_verticalPress && !wasPushed) StepVertically(data.value > 0.0f);
}

void UIState::OnHorizontalAxis(AxisEventData data) {
    const bool wasPushed = std::exchange(m_horizontalPress, std::abs(data.value) >= kHorizontalThreshold);
    if (!m_horizontalPress) {
        // Letting go clears the hold, so the next push has to wait out the delay again.
        m_horizontalHold = false;
        m_horizontalHoldTime = 0.0f;
        return;
    }
    if (!wasPushed) {
        StepHorizontally(data.value > 0.0f);
        return;
    }
    // Real time keeps the repeat working while the time scale is 0. Once the delay has passed,
    // each further axis event calls the hold handler.
    m_horizontalHoldTime += Time::RealDelta();
    if (m_horizontalHoldTime > kHoldDelay) m_horizontalHold = true;
    if (m_horizontalHold && data.value > kHorizontalThreshold) OnRightHandlerHold();
    if (m_horizontalHold && data.value < -kHorizontalThreshold) OnLeftHandlerHold();
}

void UIState::StepVertically(bool up) {
    // Without entries there is no sound, and SelectEntry is not reached with a count of 0.
    if (m_Buttons.empty()) return;
    PauseAudioController::OnVertical();
    up ? OnUpHandler() : OnDownHandler();
}

void UIState::StepHorizontally(bool right) {
    PauseAudioController::OnHorizontal();
    right ? OnRightHandler() : OnLeftHandler();
}

void UIState::SetEntries(std::vector<Ref<Selectable>> entries) {
    m_Buttons = std::move(entries);
    for (int index = 0; index < std::ssize(m_Buttons); ++index) {
        m_Buttons[index]->onPointedAt.AddWhileEnabled(this, [this, index] {
            // Pointing at the entry already selected would otherwise replay the sound and select
            // it again.
            if (index == m_Index || _inputSuspended) return;
            PauseAudioController::OnVertical();
            SelectEntry(index);
        });
    }
}

void UIState::SelectEntry(int index) {
    const int count = static_cast<int>(m_Buttons.size());
    // Wraps at both ends: with 3 entries, -1 becomes 2 and 3 becomes 0. The list must not be
    // empty, as the remainder by 0 is undefined.
    m_Index = (index + count) % count;
    CheckSelectable(m_Buttons[m_Index]);
}

void UIState::CheckSelectable(Ref<Selectable> selectable) {
    if (!selectable) return;
    // Set before OnSelectHandler runs, because UIListState reads it there to place the marker.
    m_CurrentSelectable = selectable;
    selectable->Select();
    OnSelectHandler();
}

void UIState::Slide(float amount) {
    // Does nothing when the selected entry is not a slider.
    if (auto* slider = dynamic_cast<Slider*>(m_CurrentSelectable.Get())) slider->SetValue(slider->GetValue() + amount);
}

void UIState::ShowMarker(RectTransform& marker, SceneObject& parent, Vec2 position) {
    marker.AttachTo(parent, position);
    marker.Object().SetActive(true);
}

void UIListState::OpenList(std::vector<Ref<Selectable>> entries) {
    SetEntries(std::move(entries));
    // OnEnter has reset m_Index to 0, and m_IndexState brings back the entry of the last visit.
    SelectEntry(m_IndexState);
}

void UIListState::OnSelectHandler() {
    m_IndexState = m_Index;
    ShowMarker(*_marker, m_CurrentSelectable->Object());
}
