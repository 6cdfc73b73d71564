#pragma once

#include "game/menus/ui_state.h"

/// Play itself. Leaving this state is what pauses the game, and entering it is what resumes.
class UIResumeState : public UIState {
public:
    struct Data {
        static void Describe(Schema<Data>& schema);

        Ref<SceneObject> Background;
        Ref<ButtonAction> PauseButton;
        Ref<SceneObject> VersionDisplay;
        Ref<SceneObject> ConfirmBackPanel;
    };

    UIResumeState(Data data, StateMachine& machine);

    /// Holds or frees the effects, the ambience and the music.
    static void SetBusesPaused(bool paused);

    void OnEnter() override;
    void OnExit() override;

private:
    void InitializePauseButton();
    void OnPauseButton(ButtonEventData data);

    Data m_Data;
};
