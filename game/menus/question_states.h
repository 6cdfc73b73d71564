#pragma once

#include "engine/ui/image.h"
#include "game/menus/ui_state.h"

/// A yes or no question before something that cannot be undone. It always opens on "no". After "yes" it stays on the
/// screen and takes no more input.
class UIQuestionState : public UIState {
public:
    struct Data {
        static void Describe(Schema<Data>& schema);

        Ref<SceneObject> CanvasContainer;
        Ref<Button> YesButton;
        Ref<Image> YesDetail;
        Ref<Button> NoButton;
        Ref<Image> NoDetail;
        Color NormalColor = kWhite;
        Color HighlightColor = kWhite;
    };

    UIQuestionState(Data data, StateMachine& machine) : UIState(machine), m_Data(data) {}

    void OnEnter() override;
    void OnExit() override;

private:
    virtual void Proceed() = 0;
    /// Returns to the screen that asked: by default the pause menu.
    virtual void OnNoButtonClick();

    void OnRightHandler() override { ChangeOption(); }
    void OnLeftHandler() override { ChangeOption(); }
    void OnBackHandler() override { OnNoButtonClick(); }
    void OnSelectHandler() override;

    void ChangeOption();
    void OnYesButtonClick();

    Data m_Data;
};

class UILastCheckpoint : public UIQuestionState {
public:
    using UIQuestionState::UIQuestionState;

private:
    void Proceed() override;
};

class UINewGameState : public UIQuestionState {
public:
    using UIQuestionState::UIQuestionState;

private:
    void Proceed() override;
};

class UIQuitState : public UIQuestionState {
public:
    using UIQuestionState::UIQuestionState;

private:
    void Proceed() override;
    static void FadeInComplete();
};

/// The same question, asked from the end screen.
class UIQuitFromMenuState : public UIQuitState {
public:
    using UIQuitState::UIQuitState;

private:
    void OnNoButtonClick() override;
};
