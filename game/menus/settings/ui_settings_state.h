/*
 * Declares the top settings menu, a list state whose entries each lead to another state of the
 * same machine.
 */
#pragma once

#include "game/menus/ui_state.h"

class UISettingsState : public UIListState {
public:
    struct Data {
        static void Describe(Schema<Data>& schema);

        Ref<SceneObject> CanvasContainer;
        Ref<RectTransform> Selector;
        Ref<Button> VideoButtton;
        Ref<Button> AudioButton;
        Ref<Button> LanguageButton;
        Ref<Button> BackButton;
    };

    // The base is built before m_Data, so the selector has to come from the parameter and not from
    // the member.
    UISettingsState(Data data, StateMachine& machine) : UIListState(machine, data.Selector), m_Data(data) {}

    void OnEnter() override;
    void OnExit() override;

    /// No entry leads to it.
    void OnControlsButtonClick();

private:
    void OnBackHandler() override { OnBackButtonClick(); }

    void OnVideoButttonClick();
    void OnAudioButtonClick();
    void OnLanguageButtonClick();
    void OnBackButtonClick();

    Data m_Data;
};
