#pragma once

#include "engine/scene/component.h"

/// What a cinematic's animation calls at its end.
class CinematicsManager : public Component {
public:
    static void Describe(Schema<CinematicsManager>& schema);

    void OnCinematicEnded();
    void SetFinishedGame();
    void LoadNextScene();

private:
    std::string nextScene;
};
