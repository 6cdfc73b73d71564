/*
 * Builds the pause menu of a game scene and keeps it running. Start fetches the input actions,
 * adds the screens to the state machine and enters the resume state; from then on Update passes
 * each frame to the current screen. When the component is destroyed on any screen but resume, it
 * restores the time scale and the audio buses.
 */
#include "game/menus/pause_controller.h"

#include "engine/scene/world.h"
#include "game/core/framework/level_editor.h"

REGISTER_COMPONENT(PauseController);

void PauseController::Describe(Schema<PauseController>& schema) {
    schema.Extends<MenuController>();
    schema.Field("m_UIResumeStateData", &PauseController::m_UIResumeStateData).Required();
    schema.Field("m_UIPauseStateData", &PauseController::m_UIPauseStateData).Required();
    schema.Field("m_UILoadStateData", &PauseController::m_UILoadStateData).Required();
    schema.Field("m_UILastCheckpointData", &PauseController::m_UILastCheckpointData).Required();
    schema.Field("m_UISettingsStateData", &PauseController::m_UISettingsStateData).Required();
    schema.Field("m_UINewGameStateData", &PauseController::m_UINewGameStateData).Required();
    schema.Field("m_UIQuitStateData", &PauseController::m_UIQuitStateData).Required();
    schema.Field("m_UIAudioStateData", &PauseController::m_UIAudioStateData).Required();
    schema.Field("m_UIVideoStateData", &PauseController::m_UIVideoStateData).Required();
    schema.Field("m_UIResolutionStateData", &PauseController::m_UIResolutionStateData).Required();
    schema.Field("m_UIControlsStateData", &PauseController::m_UIControlsStateData).Required();
    schema.Field("m_UILanguageStateData", &PauseController::m_UILanguageStateData).Required();
    schema.Field("m_UIDialogueSizeStateData", &PauseController::m_UIDialogueSizeStateData).Required();
    schema.Field("m_UIBrightnessScreen", &PauseController::m_UIBrightnessScreen).Required();
    schema.Operation("OpenControls", &PauseController::OpenControls);
}

void PauseController::Awake() { Log::Info("PauseController awake"); }

void PauseController::Start() {
    Log::Info("PasueContr start");
    // The actions come before the screens, because AddScreen gives each screen its own copy of
    // m_MenuButtons.
    m_MenuButtons.Setup(*LevelEditor::instance->inputManager);
    AddScreens();
    // The region is optional: in a scene without a "RightRegion" the state machine is simply not
    // given these two objects.
    if (const SceneObject* region = World::Get().Find("RightRegion")) {
        m_StateMachine.setBObject(region->FindChild("east"), region->FindChild("east_back"));
    }
    // Comes last, since the state has to be registered before the machine can change to it.
    m_StateMachine.ChangeState<UIResumeState>();
}

void PauseController::AddScreens() {
    AddScreen<UIResumeState>(m_UIResumeStateData);
    AddScreen<UIPauseState>(m_UIPauseStateData);
    AddScreen<UILoadState>(m_UILoadStateData);
    AddScreen<UILastCheckpoint>(m_UILastCheckpointData);
    AddScreen<UISettingsState>(m_UISettingsStateData);
    AddScreen<UINewGameState>(m_UINewGameStateData);
    AddScreen<UIQuitState>(m_UIQuitStateData);
    AddScreen<UIAudioState>(m_UIAudioStateData);
    AddScreen<UIVideoState>(m_UIVideoStateData);
    AddScreen<UIControlsState>(m_UIControlsStateData);
    AddScreen<UILanguageState>(m_UILanguageStateData);
    // This data belongs to a separate component, which must be assigned by now. The screen
    // receives a copy, so volumes that the component collects later do not reach it.
    AddScreen<UIBrightnessScreenState>(m_UIBrightnessScreen->Data);
    AddScreen<UIResolutionState>(m_UIResolutionStateData);
    AddScreen<UIDialogueSizeState>(m_UIDialogueSizeStateData);
}

void PauseController::Update() {
    if (m_StateMachine.CurrentState) m_StateMachine.CurrentState->OnUpdate();
}

void PauseController::OnDestroy() {
    // A pause must not outlast its scene: the next one may have no pause menu to end it.
    const auto* current = m_StateMachine.CurrentState.Get();
    // Every screen other than resume counts as paused, the settings pages and questions included.
    // With no current screen, Start has not opened the menu and there is nothing to undo.
    if (!current || dynamic_cast<const UIResumeState*>(current)) return;
    Time::SetScale(1.0f);
    UIResumeState::SetBusesPaused(false);
}
