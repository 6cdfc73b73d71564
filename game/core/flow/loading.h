#pragma once

#include "game/core/framework/singleton.h"

class CanvasGroup;

/// Every change of scene goes through here, behind black and the loading logo. The new scene uncovers the screen
/// itself. All of its waits are in real time.
class Loading : public Singleton<Loading> {
public:
    static void Describe(Schema<Loading>& schema);

    /// Replaces a load that is under way. If the scene cannot be loaded, the present one is uncovered again.
    void LoadScene(std::string scene, bool withFade);
    /// Loads the scene in the background, to wait for ActivateLoadedScene.
    void LoadAsync(std::string scene);
    void ActivateLoadedScene(bool fadeOnComplete);

    void FadeLoadingLogo(bool fadeOut, std::function<void()> callback = {});
    void SetPauseTrueEffectsSFX();
    void SetPauseFalseEffectsSFX();

    Event<> OnLoadingAppear;
    Event<> OnLoadingDesappear;

private:
    void OnAwake() override;
    void FixedUpdate() override;

    void StopLoading();
    Routine Load(std::string scene, bool withFade);
    Routine Preload(std::string scene);
    Routine Activate(bool withFade);
    Routine Cover();
    void Uncover();
    Routine FadeLogo(bool fadeOut, std::function<void()> callback);

    float m_WaitTime = 1.0f;
    Ref<CanvasGroup> m_LoadingImage;
    Ref<SceneObject> m_Canvas;

    bool sceneActivationEnabled = false;
    bool loadingSceneAsync = false;
};
