#include "game/story_scenes/cinematics_manager.h"

#include "game/core/flow/loading.h"
#include "game/core/save/save_manager.h"

REGISTER_COMPONENT(CinematicsManager);

void CinematicsManager::Describe(Schema<CinematicsManager>& schema) {
    schema.Field("nextScene", &CinematicsManager::nextScene).Required();
    schema.Operation("OnCinematicEnded", &CinematicsManager::OnCinematicEnded);
    schema.Operation("SetFinishedGame", &CinematicsManager::SetFinishedGame);
    schema.Operation("LoadNextScene", &CinematicsManager::LoadNextScene);
}

void CinematicsManager::OnCinematicEnded() {
    SetFinishedGame();
    LoadNextScene();
}

void CinematicsManager::SetFinishedGame() { SaveManager::Instance()->SetGameAsFinished(); }

void CinematicsManager::LoadNextScene() { Loading::Instance()->LoadScene(nextScene, /*withFade=*/false); }
