#pragma once

#include "engine/scene/component.h"

class ButtonAction;
class Camera;
class CameraBrain;
class GUIManager;
class InputManager;
class LightCreature;
class PlayerController;
class VirtualCamera;
struct ButtonEventData;

enum class RuntimeMode { PAUSE_MODE, PLAY_MODE };

/// The director of a game scene. All gameplay code reaches the heroine, the cameras, the input and the run mode
/// through it.
class LevelEditor : public Component {
public:
    static void Describe(Schema<LevelEditor>& schema);

    /// There is a director, and it is in PLAY_MODE.
    static bool IsPlaying() { return instance && instance->currentRuntimeMode == RuntimeMode::PLAY_MODE; }

    void ChangePlayMode(RuntimeMode mode);
    void TogglePause();
    void GoToMenu();

    bool GetBlockPlayer() const { return _blockPlayer; }
    void SetBlockPlayer(bool block);
    /// Walks the heroine while she is blocked.
    void SetMoveAxisX(float x) { _axisCinematic.x = x; }

    /// She stands at her checkpoint: the scene's respawn is over.
    bool IsPlayerReady() const { return m_IsPlayerReady; }
    void SetIsPlayerReady(bool ready) { m_IsPlayerReady = ready; }

    void GoToDialogue(SceneObject* dialogueObject);
    void ContinueDialogue(const ButtonEventData& data);
    void FinishDialogue();

    void ActiveSlowTime(float scale);
    void DesactiveSlowTime() { ActiveSlowTime(1.0f); }

    void FadeInScreen(float duration);
    void FadeOutScreen(float duration);

    /// Blends to the portal camera and keeps the camera zones from taking the view, until ReleaseCamera.
    void LockCamera();
    void ReleaseCamera();

    static inline Ref<LevelEditor> instance;

    Ref<PlayerController> player;
    Ref<LightCreature> lightCreature;
    Ref<GUIManager> guiManager;
    Ref<InputManager> inputManager;

    Ref<Camera> mainCam;
    Ref<CameraBrain> mainCamBrain;
    Ref<VirtualCamera> virtualCam;
    Ref<VirtualCamera> portalVirtualCam;
    Ref<VirtualCamera> virtualCamDead;
    /// What the gameplay camera follows.
    Ref<SceneObject> mainTarget;
    /// A camera zone takes the view only with at least this priority.
    int camAblandPriority = 0;

    Ref<SceneObject> dunegeonMusic;
    Ref<SceneObject> sceneParent;

    RuntimeMode currentRuntimeMode = RuntimeMode::PAUSE_MODE;
    /// The time scale that leaving the pause menu brings back.
    float currentResumeTimeScale = 1.0f;
    bool inDialogue = false;

    /// These two carry the object whose dialogue it is.
    Event<SceneObject*> OnStartDialogue;
    Event<SceneObject*> OnContinueDialogue;
    Event<> OnKeyBindingComplete;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void BindInputs();
    void OpenDialogueButtons();
    Routine Respawn();

    bool _blockPlayer = false;
    bool m_IsPlayerReady = false;
    Vec2 _axisCinematic{0.0f};
    Ref<SceneObject> _currentDialogueObject;
    Ref<ButtonAction> _dialogueContinue;
    std::vector<Ref<ButtonAction>> characterActions;
    RoutineHandle _slowTimeCoroutine;
};
