/*
 * Plays the intro as one sequence and then asks Loading for the next scene. Start makes all three
 * groups transparent, uncovers the screen and sets the studio film's volume before it starts
 * ShowLogos. There each co_await holds the sequence until its step has ended, so the order of the
 * lines is the order on screen.
 */
#include "game/core/flow/logo_intro_controller.h"

#include "engine/ui/canvas_group.h"
#include "engine/video/video_player.h"
#include "game/core/fade/fade_controller.h"
#include "game/core/flow/loading.h"
#include "game/core/framework/log_utils.h"
#include "game/core/save/save_manager.h"

REGISTER_COMPONENT(LogoIntroController);

namespace {

constexpr float kOpeningWait = 1.0f;
constexpr float kPublisherFadeTime = 0.75f;

// Runs from one given alpha to the other, whatever alpha the group has at the time.
Routine Fade(Ref<CanvasGroup> group, float from, float to, float duration) {
    return OverRealTime(duration, [=](float t) { group->alpha = Lerp(from, to, t); });
}

Routine PlayThrough(Ref<VideoPlayer> film) {
    film->Play();
    return Until([film] { return !film->IsPlaying(); });
}

}  // namespace

void LogoIntroController::Describe(Schema<LogoIntroController>& schema) {
    schema.Field("m_StudioLogo", &LogoIntroController::m_StudioLogo).Required();
    schema.Field("m_StudioVideo", &LogoIntroController::m_StudioVideo).Required();
    schema.Field("m_PublisherLogo", &LogoIntroController::m_PublisherLogo).Required();
    schema.Field("m_PublisherVideo", &LogoIntroController::m_PublisherVideo).Required();
    schema.Field("m_Background", &LogoIntroController::m_Background).Required();
    schema.Field("m_FadeDuration", &LogoIntroController::m_FadeDuration);
    schema.Field("m_WaitTime", &LogoIntroController::m_WaitTime);
    schema.Field("MenuScene", &LogoIntroController::MenuScene);
    schema.Field("GameScene", &LogoIntroController::GameScene);
    schema.Field("skipMenu", &LogoIntroController::skipMenu);
}

void LogoIntroController::Start() {
    LogUtils::debugLog("logo intro controller start");
    m_StudioLogo->alpha = m_PublisherLogo->alpha = m_Background->alpha = 0.0f;
    Quellmark::Fade::FadeController::Instance()->FadeOut(0.1f);
    Loading::Instance()->FadeLoadingLogo(true);
    // Clamped to the range 0 to 1, so a stored 1.4 would play at 1.
    m_StudioVideo->SetVolume(
        Clamp01(SaveStore().Get(SaveManager::SaveKeys::kMasterVolume, SaveManager::kDefaultMasterVolume)));
    StartRoutine(ShowLogos());
}

Routine LogoIntroController::ShowLogos() {
    co_await Seconds(kOpeningWait);
    co_await Fade(m_StudioLogo, 0.0f, 1.0f, m_FadeDuration);
    co_await PlayThrough(m_StudioVideo);
    co_await Fade(m_StudioLogo, 1.0f, 0.0f, m_FadeDuration);

    co_await Fade(m_PublisherLogo, 0.0f, 1.0f, kPublisherFadeTime);
    co_await PlayThrough(m_PublisherVideo);
    // The publisher's logo is not faded out itself. The background comes up over it.
    co_await Fade(m_Background, 0.0f, 1.0f, m_FadeDuration);

    // Both conditions are needed: with FarSavePoint at 0 the menu comes first even if skipMenu is
    // set.
    const bool resume = skipMenu && SaveManager::Instance()->FarSavePoint != 0;
    Loading::Instance()->LoadScene(resume ? GameScene : MenuScene, true);
    m_PublisherVideo->Stop();
}
