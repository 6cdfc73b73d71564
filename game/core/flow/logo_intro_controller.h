#pragma once

#include "engine/scene/component.h"

class CanvasGroup;
class VideoPlayer;

/// Shows the studio's logo and the publisher's, each with its film, and goes on to the title or the game.
class LogoIntroController : public Component {
public:
    static void Describe(Schema<LogoIntroController>& schema);

private:
    void Start() override;
    Routine ShowLogos();

    Ref<CanvasGroup> m_StudioLogo;
    Ref<VideoPlayer> m_StudioVideo;
    Ref<CanvasGroup> m_PublisherLogo;
    Ref<VideoPlayer> m_PublisherVideo;
    /// Covers both at the end.
    Ref<CanvasGroup> m_Background;
    float m_FadeDuration = 0.75f;
    float m_WaitTime = 1.5f;
    std::string MenuScene = "Menu";
    std::string GameScene = "Game";
    bool skipMenu = false;
};
