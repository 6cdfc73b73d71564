/*
 * Brings up the title in timed steps, then waits for a press and loads the next scene. Reveal
 * starts ShowInformation beside itself, picks the scene, unlocks input and ends in Invite, which
 * pulses without end. Update watches for a press and calls Leave once one counts. The routines,
 * the notice operations and Update meet in inputIsBlocked and noticeShow.
 */
#include "game/core/flow/main_menu_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_emitter.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/core/fade/fade_controller.h"
#include "game/core/flow/loading.h"
#include "game/core/save/save_manager.h"

REGISTER_COMPONENT(MainMenuController);

namespace {

constexpr float kFadeTime = 1.0f;
constexpr float kInformationTime = 5.0f;
constexpr float kInformationFadeTime = 1.5f;
constexpr float kPulseTime = 2.0f;
constexpr float kDimmestInvitation = 0.25f;

// The starting alpha is read when the fade is created, so each fade carries on from where the
// group stands.
Routine FadeTo(Ref<CanvasGroup> group, float alpha, float duration, Ease ease = Ease::Linear) {
    return Over(duration, [=, from = group->alpha](float t) { group->alpha = Lerp(from, alpha, Eased(ease, t)); });
}

}  // namespace

void MainMenuController::Describe(Schema<MainMenuController>& schema) {
    schema.Field("m_PrologueScene", &MainMenuController::m_PrologueScene).Required();
    schema.Field("m_GameScene", &MainMenuController::m_GameScene).Required();
    schema.Field("m_TitleAnimation", &MainMenuController::m_TitleAnimation);
    schema.Field("m_CanvasGroupPressToStart", &MainMenuController::m_CanvasGroupPressToStart).Required();
    schema.Field("m_InformationCanvas", &MainMenuController::m_InformationCanvas).Required();
    schema.Field("m_Music", &MainMenuController::m_Music).Required();
    schema.Field("m_SFXButton", &MainMenuController::m_SFXButton).Required();
    schema.Field("m_StartDelay", &MainMenuController::m_StartDelay);
    schema.Field("m_BlockInputTime", &MainMenuController::m_BlockInputTime);
    schema.Field("OnChangeScene", &MainMenuController::OnChangeScene);
    schema.Status("inputIsBlocked", &MainMenuController::inputIsBlocked);
    schema.Status("noticeShow", &MainMenuController::noticeShow);
    schema.Operation("OnAgeNoticeShow", &MainMenuController::OnAgeNoticeShow);
    schema.Operation("OnAgeNoticeHide", &MainMenuController::OnAgeNoticeHide);
}

void MainMenuController::Awake() {
    m_CanvasGroupPressToStart->alpha = m_InformationCanvas->alpha = 0.0f;
    // The animator is held back until Reveal, so the title's animation is not spent behind the
    // cover.
    if (m_TitleAnimation) m_TitleAnimation->SetEnabled(false);
}

void MainMenuController::Start() {
    const Ref<SceneObject> canvas = World::Get().Find("Scene/Canvas");
    noticeButton = canvas->FindChild("prompt");
    noticePanel = canvas->FindChild("Notice");
    StartRoutine(Reveal());
}

Routine MainMenuController::Reveal() {
    Loading::Instance()->FadeLoadingLogo(true);
    co_await Seconds(1.0f);
    // Started without being awaited, so the information comes and goes while the reveal carries
    // on.
    StartRoutine(ShowInformation());
    co_await Seconds(m_StartDelay);

    if (m_TitleAnimation) m_TitleAnimation->SetEnabled(true);
    Quellmark::Fade::FadeController::Instance()->FadeOut(kFadeTime);
    m_Music->Play();
    // Chosen before input is unlocked, because Leave passes it straight to the loader. A
    // LastSavePoint of 0 leads to the prologue.
    m_NextScene = SaveManager::Instance()->LastSavePoint != 0 ? m_GameScene : m_PrologueScene;

    co_await RealSeconds(m_BlockInputTime);
    inputIsBlocked = false;
    co_await Invite();
}

Routine MainMenuController::ShowInformation() {
    co_await FadeTo(m_InformationCanvas, 1.0f, kFadeTime);
    // With the default delay this waits 6.5 seconds, so the information lasts 9 seconds with its
    // two fades.
    co_await Seconds(m_StartDelay + kInformationTime);
    co_await FadeTo(m_InformationCanvas, 0.0f, kInformationFadeTime);
}

Routine MainMenuController::Invite() {
    co_await FadeTo(m_CanvasGroupPressToStart, 1.0f, kFadeTime);
    // One round takes 4 seconds, 2 down to an alpha of 0.25 and 2 back up. The loop has no exit,
    // so a step placed after Invite in Reveal would not be reached.
    while (true) {
        co_await FadeTo(m_CanvasGroupPressToStart, kDimmestInvitation, kPulseTime, Ease::InOut);
        co_await FadeTo(m_CanvasGroupPressToStart, 1.0f, kPulseTime, Ease::InOut);
    }
}

void MainMenuController::Update() {
    // The press that closes the notice must not also start the game.
    const bool noticeWasShown = std::exchange(_noticeWasShown, noticeShow);
    // This return must stay below the exchange, so that the remembered value is also brought up to
    // date on frames without a press.
    if (inputIsBlocked || !Input::AnyKeyPressed()) return;

    if (Input::PointerPressed()) {
        const bool inArea = IsPointerOnNoticeButton();
        Log::Info("{}", inArea ? "in area" : "not in area");
        // This sets noticeShow, so the test below fails and the press that opens the notice does
        // not also leave the title.
        if (inArea) OnAgeNoticeShow();
    }
    if (!noticeShow && !noticeWasShown) Leave();
}

bool MainMenuController::IsPointerOnNoticeButton() const {
    // Dividing by the screen size gives 0 to 1, and taking off a half puts the origin in the
    // middle. A pointer three quarters of the way across lands a quarter of the reference width
    // right of centre.
    const Vec2 onCanvas = (Input::PrimaryPointer().position / Vec2(Screen::Size()) - 0.5f) * Canvas::kReferenceSize;
    const SceneObject& canvas = *noticeButton->Parent();
    return RectTransform::Of(*noticeButton).Contains(noticeButton->PointToLocal(canvas.PointToWorld(onCanvas)));
}

void MainMenuController::Leave() {
    m_SFXButton->Play();
    m_Music->Stop();
    OnChangeScene.Raise(true);
    // Together with disabling the component, this keeps a second press from asking for another
    // load.
    inputIsBlocked = true;
    Loading::Instance()->LoadScene(m_NextScene, true);
    SetEnabled(false);
}

void MainMenuController::OnAgeNoticeShow() {
    noticeShow = true;
    noticePanel->SetActive(true);
}

void MainMenuController::OnAgeNoticeHide() {
    noticeShow = false;
    noticePanel->SetActive(false);
}
