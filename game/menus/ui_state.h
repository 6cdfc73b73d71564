#pragma once

#include <optional>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/pause_audio_controller.h"
#include "game/menus/pause_buttons.h"
#include "game/menus/state_machine.h"

/// The base of every menu screen: turns the menu actions and the pointer into steps through a list of entries.
/// The screens run while the game is paused, so all their timing is in real time.
class UIState : public Quellmark::Corvane::FSM::State {
public:
    using StateMachine = Quellmark::Corvane::FSM::StateMachine;

    /// A screen calls this first, and then adds its listeners with OnClick or AddWhileEnabled.
    void OnEnter() override;
    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    /// Ends every listener of this visit. Called on its own, it leaves the screen showing but deaf.
    void OnExit() override;

    /// Alive from OnEnter to OnExit.
    EntityId EnabledSpan() const { return _visit ? _visit->Id() : EntityId{}; }

    PauseButtons MenuButtons;

protected:
    using Sound = void (*)();

    /// Where a marker stands beside a label.
    static constexpr Vec2 kBesideLabel{-12.5f, 0.0f};

    using State::State;

    virtual void OnConfirm(ButtonEventData data);
    virtual void OnUp(ButtonEventData data);
    virtual void OnUpHandler();
    virtual void OnDown(ButtonEventData data);
    virtual void OnDownHandler();
    virtual void OnVerticalAxis(AxisEventData data);
    virtual void OnRightHandler() {}
    virtual void OnRightHandlerHold() {}
    virtual void OnLeftHandler() {}
    virtual void OnLeftHandlerHold() {}
    virtual void OnHorizontalAxis(AxisEventData data);
    virtual void OnBackHandler() {}
    virtual void OnSelectHandler() {}

    void OnRight(ButtonEventData data);
    void OnLeft(ButtonEventData data);
    void OnBack(ButtonEventData data);

    /// Starts a visit that listens to none of the menu actions.
    void BeginVisit() { _visit.emplace(); }

    /// Also lets the pointer select them.
    void SetEntries(std::vector<Ref<Selectable>> entries);
    /// Wraps round at both ends.
    void SelectEntry(int index);
    void CheckSelectable(Ref<Selectable> selectable);
    /// Moves the selected entry, if it is a slider.
    void Slide(float amount);

    /// For this visit. An absent button is skipped.
    template <class Screen>
    void OnClick(const Ref<Button>& button, void (Screen::*handler)(), Sound sound = PauseAudioController::OnConfirm) {
        if (!button) return;
        button->onClick.AddWhileEnabled(this, [this, handler, sound] {
            (static_cast<Screen*>(this)->*handler)();
            sound();
        });
    }

    static void ShowMarker(RectTransform& marker, SceneObject& parent, Vec2 position = Vec2(0.0f));

    Ref<Selectable> m_CurrentSelectable;
    std::vector<Ref<Selectable>> m_Buttons;
    int m_Index = 0;
    /// While set, neither the actions nor the pointer move or confirm the selection.
    bool _inputSuspended = false;

private:
    template <class Action, class Data>
    void Bind(const Ref<Action>& action, void (UIState::*handler)(Data));
    void StepVertically(bool up);
    void StepHorizontally(bool right);

    std::optional<Entity> _visit;
    bool m_verticalPress = false;
    bool m_horizontalPress = false;
    bool m_horizontalHold = false;
    float m_horizontalHoldTime = 0.0f;
};

/// A list whose marker sits on the selected entry, and which opens on the entry that it was left on.
class UIListState : public UIState {
protected:
    UIListState(StateMachine& machine, Ref<RectTransform> marker) : UIState(machine), _marker(marker) {}

    void OpenList(std::vector<Ref<Selectable>> entries);
    void OnSelectHandler() override;

    int m_IndexState = 0;

private:
    Ref<RectTransform> _marker;
};
