#pragma once

#include "engine/scene/component.h"

struct GameResolutionData;

/// The start of the application: the account services, the first run's display settings, and on to the title or the
/// game.
class InitializerController : public Component {
public:
    static void Describe(Schema<InitializerController>& schema);

private:
    void Start() override { StartRoutine(Begin()); }
    Routine Begin();
    void OnInitialized();
    void OnLoggedIn();
    void StartGame();

    std::string MenuScene = "Menu";
    std::string GameScene = "Game";
    /// A player who has made progress goes straight back into the game.
    bool skipMenu = false;
    Asset<GameResolutionData> GameResolutions;
};
