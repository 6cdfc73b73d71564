/*
 * Declares the pause menu's controller, which owns the data for its screens and inherits the state
 * machine and the shared menu actions. The data is filled in through the schema, and AddScreens
 * turns it into states when the scene starts.
 */
#pragma once

#include "game/menus/menu_controller.h"
#include "game/menus/question_states.h"
#include "game/menus/settings/ui_audio_state.h"
#include "game/menus/settings/ui_brightness_screen_state.h"
#include "game/menus/settings/ui_controls_state.h"
#include "game/menus/settings/ui_dialogue_size_state.h"
#include "game/menus/settings/ui_language_state.h"
#include "game/menus/settings/ui_resolution_state.h"
#include "game/menus/settings/ui_settings_state.h"
#include "game/menus/settings/ui_video_state.h"
#include "game/menus/ui_load_state.h"
#include "game/menus/ui_pause_state.h"
#include "game/menus/ui_resume_state.h"

/// Builds a game scene's pause screens, which applies the stored settings, and then starts play.
class PauseController : public MenuController {
public:
    static void Describe(Schema<PauseController>& schema);

    /// The only way to that screen: the settings list has no entry for it.
    void OpenControls() { m_StateMachine.ChangeState<UIControlsState>(); }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Call it once the menu actions are set up and before the first change of state.
    void AddScreens();

    // AddScreen takes these by value, so changing a field after Start does not alter the screen
    // already built from it.
    UIResumeState::Data m_UIResumeStateData;
    UIPauseState::Data m_UIPauseStateData;
    UILoadState::Data m_UILoadStateData;
    UILastCheckpoint::Data m_UILastCheckpointData;
    UISettingsState::Data m_UISettingsStateData;
    UINewGameState::Data m_UINewGameStateData;
    UIQuitState::Data m_UIQuitStateData;
    UIAudioState::Data m_UIAudioStateData;
    UIVideoState::Data m_UIVideoStateData;
    UIResolutionState::Data m_UIResolutionStateData;
    UIControlsState::Data m_UIControlsStateData;
    UILanguageState::Data m_UILanguageStateData;
    UIDialogueSizeState::Data m_UIDialogueSizeStateData;
    // A reference, unlike the data above, because the screen's data lives in a component that can
    // also gather the scene's volumes into it.
    Ref<UIBrightnessScreen> m_UIBrightnessScreen;
};
