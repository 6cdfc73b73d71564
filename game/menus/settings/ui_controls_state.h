#pragma once

#include <array>

#include "game/core/input/button_action_bind.h"
#include "game/menus/ui_state.h"

/// Rebinds four actions, each on a key and on a pad. The entries are the rows' slots, two to a row, and then restore
/// and back. The bindings are stored on leaving.
class UIControlsState : public UIState {
public:
    struct Data {
        static void Describe(Schema<Data>& schema);

        Ref<SceneObject> CanvasContainer;
        Ref<RectTransform> Selector;
        Ref<Button> RestoreButton;
        Ref<Button> BackButton;
        Ref<ButtonActionBind> ButtonActionBindJump;
        Ref<ButtonActionBind> ButtonActionBindInteract;
        Ref<ButtonActionBind> ButtonActionBindAbsorbSpirit;
        Ref<ButtonActionBind> ButtonActionBindChangeSpirit;
        Ref<Image> SelectorRight;
        Ref<Image> SelectorLeft;
        /// Shown on those two while a row listens.
        const Sprite* Highlight = nullptr;
        Color NormalColor = kWhite;
        Color HighlightColor = kWhite;
        /// The rows' captions, then that of restore.
        std::vector<Ref<Text>> SelectorTexts;
        /// One for each slot.
        std::vector<Ref<Text>> BindingTexts;
    };

    UIControlsState(Data data, StateMachine& machine);

    void OnEnter() override;
    void OnExit() override;

private:
    void OnUpHandler() override;
    void OnDownHandler() override;
    void OnLeftHandler() override { HorizontalMove(); }
    void OnRightHandler() override { HorizontalMove(); }
    void OnSelectHandler() override;
    void OnBackHandler() override { OnBackButtonClick(); }

    std::array<Ref<ButtonActionBind>, 4> Rows() const;
    void HorizontalMove();
    void SetNormalColorSelectorTexts();
    void OnBindingStart();
    void OnBindingEnd(bool successful);
    void SetListening(bool listening);
    void OnRestoreButton();
    void OnBackButtonClick();

    Data m_Data;
    Ref<InputManager> m_InputManager;
};
