/*
 * Holds a scene's run mode, player block and dialogue state, and switches the player's inputs to
 * match. Awake publishes the instance, OnEnable subscribes BindInputs to the input manager's
 * event, and Start begins Respawn, which loads the last save point and lifts the block. A dialogue
 * runs from GoToDialogue through ContinueDialogue to FinishDialogue and needs the actions that
 * BindInputs stores. Pausing goes through ChangePlayMode, which respects a block or dialogue that
 * is still going on.
 */
#include "game/core/framework/level_editor.h"

#include "engine/platform/cursor.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/shader_values.h"
#include "engine/render/virtual_camera.h"
#include "game/core/fade/fade_controller.h"
#include "game/core/flow/gui_manager.h"
#include "game/core/flow/loading.h"
#include "game/core/input/input_manager.h"
#include "game/core/save/save_manager.h"
#include "game/creatures/zizare/light_creature.h"
#include "game/heroine/darurur_attack_vessa_feedback.h"
#include "game/heroine/player_controller.h"
#include "game/heroine/vessa_animation_controller.h"

REGISTER_COMPONENT(LevelEditor);

using Quellmark::Fade::FadeController;

namespace {

/// Before all other game code, the input manager included.
constexpr int kDirectorOrder = -200;
constexpr int kLockedCameraPriority = 200;
constexpr float kLockBlendTime = 1.0f;
constexpr float kSlowTimeRamp = 1.0f;

}  // namespace

void LevelEditor::Describe(Schema<LevelEditor>& schema) {
    schema.ExecutionOrder(kDirectorOrder);
    schema.Field("player", &LevelEditor::player).Required();
    schema.Field("lightCreature", &LevelEditor::lightCreature);
    schema.Field("inputManager", &LevelEditor::inputManager).Required();
    schema.Field("guiManager", &LevelEditor::guiManager);
    schema.Field("mainCam", &LevelEditor::mainCam).Required();
    schema.Field("mainCamBrain", &LevelEditor::mainCamBrain).Required();
    schema.Field("virtualCam", &LevelEditor::virtualCam).Required();
    schema.Field("portalVirtualCam", &LevelEditor::portalVirtualCam).Required();
    schema.Field("virtualCamDead", &LevelEditor::virtualCamDead).Required();
    schema.Field("mainTarget", &LevelEditor::mainTarget).Required();
    schema.Field("camAblandPriority", &LevelEditor::camAblandPriority);
    schema.Field("dunegeonMusic", &LevelEditor::dunegeonMusic);
    schema.Field("sceneParent", &LevelEditor::sceneParent);
    schema.Field("currentRuntimeMode", &LevelEditor::currentRuntimeMode);
    schema.Status("_blockPlayer", &LevelEditor::_blockPlayer);
    schema.Status("IsPlayerReady", &LevelEditor::IsPlayerReady);
    schema.Status("inDialogue", &LevelEditor::inDialogue);
    schema.Status("timeScale", [](LevelEditor&) { return Time::Scale(); });
    schema.Operation("SetBlockPlayer", &LevelEditor::SetBlockPlayer);
    schema.Operation("SetMoveAxisX", &LevelEditor::SetMoveAxisX);
    schema.Operation("TogglePause", &LevelEditor::TogglePause);
    schema.Operation("GoToMenu", &LevelEditor::GoToMenu);
    schema.Operation("ActiveSlowTime", &LevelEditor::ActiveSlowTime);
    schema.Operation("DesactiveSlowTime", &LevelEditor::DesactiveSlowTime);
    schema.Operation("FadeInScreen", &LevelEditor::FadeInScreen);
    schema.Operation("FadeOutScreen", &LevelEditor::FadeOutScreen);
}

void LevelEditor::Awake() {
    // Set at the earliest execution order, so that components which wake later can already reach
    // the director.
    instance = this;
    currentResumeTimeScale = Time::Scale();
    Cursor::SetVisible(false);
}

void LevelEditor::OnEnable() { inputManager->onInitializedMaps.AddWhileEnabled(this, &LevelEditor::BindInputs); }

void LevelEditor::Start() {
    // The time scale and the shader value are global and can outlast a scene, so whatever the last
    // one left is reset here.
    Time::SetScale(1.0f);
    ShaderValues::Globals().SetFloat("_DarururAttacking", 0.0f);
    player->animator->darururDeath->ChangeRedVariable(0.0f);
    StartRoutine(Respawn());
}

Routine LevelEditor::Respawn() {
    co_await EndOfFrame();
    SaveManager::Instance()->LoadLastSavePoint();
    SetBlockPlayer(false);
}

void LevelEditor::Update() {
    // While she is blocked, the scripted axis is fed to her each frame. Unblocked, it is cleared,
    // so the next block begins with her standing still. For the same reason an axis set while she
    // is free is lost at the next update.
    if (_blockPlayer) {
        player->SetMoveAxis(_axisCinematic);
    } else {
        _axisCinematic = Vec2(0.0f);
    }
    mainTarget->SetPosition(player->targetCam->Position());
}

void LevelEditor::BindInputs() {
    // Looks an action up by name and binds ContinueDialogue to it, so all five actions turn the
    // page through one handler.
    const auto bound = [this](std::string_view name) {
        ButtonAction* action = inputManager->GetInputAction(name);
        if (action) action->Bind(this, &LevelEditor::ContinueDialogue);
        return action;
    };
    _dialogueContinue = bound(ButtonEventNames::DIALOGUE_CONTINUE);
    characterActions = {bound(ButtonEventNames::JUMP), bound(ButtonEventNames::SPIRIT_PUT_ABSORB),
                        bound(ButtonEventNames::SPIRIT_ROTATE_RIGHT), bound(ButtonEventNames::INTERACT)};
}

// Resuming does not lift a block: a player who was blocked before the pause stays blocked. In a
// dialogue, the page buttons are switched on again, because pausing switched them off with her
// other inputs.
void LevelEditor::ChangePlayMode(RuntimeMode mode) {
    if (mode == RuntimeMode::PAUSE_MODE) player->SetInputsEnabled(false);
    currentRuntimeMode = mode;
    if (mode == RuntimeMode::PLAY_MODE && !_blockPlayer) player->SetInputsEnabled(true);
    if (mode == RuntimeMode::PLAY_MODE && inDialogue) OpenDialogueButtons();
}

void LevelEditor::TogglePause() {
    const bool pausing = currentRuntimeMode == RuntimeMode::PLAY_MODE;
    // Out of PAUSE_MODE this leads back only if the main pause menu is open. A pause set for
    // another reason through ChangePlayMode is left alone.
    if (!pausing && !guiManager->inMainPause) return;
    ChangePlayMode(pausing ? RuntimeMode::PAUSE_MODE : RuntimeMode::PLAY_MODE);
    guiManager->OpenPause(pausing);
}

void LevelEditor::GoToMenu() { Loading::Instance()->LoadScene("Menu", true); }

void LevelEditor::SetBlockPlayer(bool block) {
    _blockPlayer = block;
    player->SetInputsEnabled(!block);
}

void LevelEditor::GoToDialogue(SceneObject* dialogueObject) {
    // The block must come before OpenDialogueButtons. It switches off all her inputs, and in the
    // other order it would take the page buttons with them. The event is raised last, so listeners
    // find the dialogue state complete.
    SetBlockPlayer(true);
    inDialogue = true;
    _currentDialogueObject = dialogueObject;
    OpenDialogueButtons();
    OnStartDialogue.Raise(dialogueObject);
}

void LevelEditor::OpenDialogueButtons() {
    // Her own buttons have been switched off with the rest of her inputs. Now they turn the pages.
    _dialogueContinue->SetEnabled(true);
    for (const Ref<ButtonAction>& action : characterActions) action->SetEnabled(true);
}

void LevelEditor::ContinueDialogue(const ButtonEventData& data) {
    // Only the press counts. Otherwise the release of the same button could turn a second page.
    if (data.currentState == InputState::PRESSED) OnContinueDialogue.Raise(_currentDialogueObject.Get());
}

void LevelEditor::FinishDialogue() {
    SetBlockPlayer(false);
    inDialogue = false;
    _currentDialogueObject = nullptr;
    // The character actions are not switched off here, since they have just gone back to the
    // player with the rest of her inputs.
    _dialogueContinue->SetEnabled(false);
}

// A new ramp takes the place of one still running and starts from the scale of that moment. From 1
// to 0.4, the clock runs at 0.7 halfway through.
void LevelEditor::ActiveSlowTime(float scale) {
    Restart(_slowTimeCoroutine, Over(kSlowTimeRamp, [start = Time::Scale(), scale](float t) {
                // Under the pause menu the clock stands still, and the ramp must not start it again.
                if (Time::Scale() > 0.0f || IsPlaying()) Time::SetScale(Lerp(start, scale, t));
            }));
}

void LevelEditor::FadeInScreen(float duration) { FadeController::Instance()->FadeIn(duration); }

void LevelEditor::FadeOutScreen(float duration) { FadeController::Instance()->FadeOut(duration); }

void LevelEditor::LockCamera() {
    // Both get the same value, so the portal camera ranks at 200 and a zone below 200 cannot take
    // the view.
    camAblandPriority = portalVirtualCam->priority = kLockedCameraPriority;
    mainCamBrain->RetimeBlend(kLockBlendTime);
    mainCamBrain->defaultBlendTime = kLockBlendTime;
}

// At -1 the portal camera ranks below any camera of priority 0 or more, and zones from -1 upward
// can take the view again.
void LevelEditor::ReleaseCamera() { camAblandPriority = portalVirtualCam->priority = -1; }
