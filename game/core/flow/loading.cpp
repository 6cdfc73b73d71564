/*
 * Changes scenes behind a black cover and a logo, in one of two ways. LoadScene does everything in
 * a single routine, while LoadAsync loads ahead and holds the scene until ActivateLoadedScene lets
 * it in. The two flags link Preload with Activate, and StopLoading clears them along with all
 * running routines, so a new request replaces the old one. A load that fails takes the cover away
 * again.
 */
#include "game/core/flow/loading.h"

#include "engine/audio/audio.h"
#include "engine/render/shader_values.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/core/fade/fade_controller.h"

REGISTER_COMPONENT(Loading);

using Quellmark::Fade::FadeController;

namespace {

constexpr std::string_view kEffectsBus = "bus:/Master/Effects";
constexpr float kLoadedProgress = 0.89f;

void StopSceneSounds() {
    SoundBus(kEffectsBus).StopAllEvents();
    SoundBus("bus:/Master/Ambience").StopAllEvents();
    SoundBus("bus:/Master/Music").StopAllEvents();
}

std::shared_ptr<SceneLoad> LoadHeld(std::string_view scene) {
    std::shared_ptr<SceneLoad> load = World::Get().LoadScene(scene);
    // Activation is held back at once, so the new scene can't take over before the calling routine
    // allows it.
    load->allowActivation = false;
    return load;
}

void Trace(std::string_view text) { Log::Info("{}, {}", World::Get().SceneName(), text); }

}  // namespace

void Loading::Describe(Schema<Loading>& schema) {
    schema.Extends<Singleton>();
    schema.Field("m_WaitTime", &Loading::m_WaitTime);
    schema.Field("m_LoadingImage", &Loading::m_LoadingImage);
    schema.Field("m_Canvas", &Loading::m_Canvas);
    schema.Status("loadingSceneAsync", &Loading::loadingSceneAsync);
    schema.Operation("LoadScene", &Loading::LoadScene);
    schema.Operation("LoadAsync", &Loading::LoadAsync);
    schema.Operation("ActivateLoadedScene", &Loading::ActivateLoadedScene);
}

// The logo shows at every change of scene, from the first on, when the frame has most to do.
void Loading::OnAwake() {
    if (!m_Canvas) return;
    for (const Image* image : m_Canvas->GetAllInChildren<Image>(/*includeInactive=*/true)) image->KeepReady();
}

void Loading::FixedUpdate() { ShaderValues::Globals().SetFloat("_LoadingTime", Time::RealNow()); }

void Loading::LoadScene(std::string scene, bool withFade) {
    StopLoading();
    StartRoutine(Load(std::move(scene), withFade));
}

void Loading::LoadAsync(std::string scene) {
    StopLoading();
    // Set after StopLoading, which clears it, and before Preload first waits, so
    // ActivateLoadedScene is accepted straight away.
    loadingSceneAsync = true;
    StartRoutine(Preload(std::move(scene)));
}

void Loading::ActivateLoadedScene(bool fadeOnComplete) {
    // Without a LoadAsync under way there is nothing to let in, and the call is ignored.
    if (loadingSceneAsync) StartRoutine(Activate(fadeOnComplete));
}

void Loading::FadeLoadingLogo(bool fadeOut, std::function<void()> callback) {
    StartRoutine(FadeLogo(fadeOut, std::move(callback)));
}

void Loading::SetPauseTrueEffectsSFX() { SoundBus(kEffectsBus).SetPaused(true); }

void Loading::SetPauseFalseEffectsSFX() { SoundBus(kEffectsBus).SetPaused(false); }

void Loading::StopLoading() {
    StopAllRoutines();
    sceneActivationEnabled = loadingSceneAsync = false;
}

// With a fade and an m_WaitTime of 0.5, the cover and the two waits take at least 1.5 seconds. On
// success the cover is left up when this routine ends.
Routine Loading::Load(std::string scene, bool withFade) {
    if (withFade) co_await Cover();

    Trace("LoadingScene1111");
    const std::shared_ptr<SceneLoad> load = LoadHeld(scene);
    StopSceneSounds();
    co_await RealSeconds(m_WaitTime);
    Trace(fmt::format("m_AsyncOperation.progress = {}", load->progress));
    // The load is still held, so passing the threshold is enough to go on; failure is checked
    // right after.
    co_await Until([&] { return load->progress >= kLoadedProgress || load->done; });
    if (load->failed) {
        Uncover();
        co_return;
    }

    co_await RealSeconds(m_WaitTime);
    // Reset before activation, so a paused or slowed game doesn't carry its time scale into the
    // new scene.
    Time::SetScale(1.0f);
    load->allowActivation = true;
    Trace("LoadingScene2222");
    co_await Until([&] { return load->done; });
    Trace("LoadingScene3333");
}

// The name is taken by value because it is read after the first wait, when the caller's string may
// be gone.
Routine Loading::Preload(std::string scene) {
    co_await EndOfFrame();
    const std::shared_ptr<SceneLoad> load = LoadHeld(scene);
    co_await Until([this] { return sceneActivationEnabled; });
    load->allowActivation = true;
    co_await Until([&] { return load->done; });
    sceneActivationEnabled = loadingSceneAsync = false;
    if (load->failed) Uncover();
}

Routine Loading::Activate(bool withFade) {
    if (withFade) co_await Cover();
    StopSceneSounds();
    // Raised last, since it releases Preload's wait: by then the cover is up and the old sounds
    // are stopped.
    sceneActivationEnabled = true;
}

Routine Loading::Cover() {
    // The black takes half the logo's time: with an m_WaitTime of 1, the screen is covered at 0.5
    // seconds and the logo is full at 1.
    FadeController::Instance()->FadeIn(m_WaitTime * 0.5f);
    return FadeLogo(false, {});
}

void Loading::Uncover() {
    FadeLoadingLogo(true);
    FadeController::Instance()->FadeOut(m_WaitTime);
}

Routine Loading::FadeLogo(bool fadeOut, std::function<void()> callback) {
    if (!fadeOut) {
        // The canvas goes on before the fade-in and off after the fade-out, so the logo's alpha is
        // visible throughout. Without a canvas or image the timing, events and callback still
        // happen.
        if (m_Canvas) m_Canvas->SetActive(true);
        OnLoadingAppear.Raise();
    }
    co_await OverRealTime(m_WaitTime, [&](float t) {
        if (m_LoadingImage) m_LoadingImage->alpha = fadeOut ? 1.0f - t : t;
    });
    if (callback) callback();
    if (fadeOut) {
        OnLoadingDesappear.Raise();
        if (m_Canvas) m_Canvas->SetActive(false);
    }
}
