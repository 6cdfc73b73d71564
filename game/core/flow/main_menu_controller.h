#pragma once

#include "engine/scene/component.h"
#include "game/core/framework/do_s_action.h"

class Animator;
class CanvasGroup;
class SoundEmitter;

/// The title: it reveals itself, waits a while, and then any key leads to the prologue or back into the game.
/// Its scene must have "Scene/Canvas" with the children "prompt", the age notice's button, and "Notice", its panel.
class MainMenuController : public Component {
public:
    static void Describe(Schema<MainMenuController>& schema);

    void OnAgeNoticeShow();
    void OnAgeNoticeHide();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    Routine Reveal();
    Routine ShowInformation();
    Routine Invite();
    bool IsPointerOnNoticeButton() const;
    void Leave();

    std::string m_PrologueScene;
    std::string m_GameScene;
    Ref<Animator> m_TitleAnimation;
    Ref<CanvasGroup> m_CanvasGroupPressToStart;
    Ref<CanvasGroup> m_InformationCanvas;
    Ref<SoundEmitter> m_Music;
    Ref<SoundEmitter> m_SFXButton;
    float m_StartDelay = 1.5f;
    /// Real seconds from the reveal until a key counts.
    float m_BlockInputTime = 10.0f;
    DoSAction OnChangeScene;

    Ref<SceneObject> noticeButton;
    Ref<SceneObject> noticePanel;
    std::string m_NextScene;
    bool inputIsBlocked = true;
    bool noticeShow = false;
    bool _noticeWasShown = false;
};
