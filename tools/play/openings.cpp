/*
 * Begins a scene in a world that already exists and runs its first frame, turning a failed load
 * into CheckFailed. The checkpoint opening first writes preferences, then opens the scene like the
 * others, and goes on running frames until the heroine is free.
 */
#include "tools/play/openings.h"

#include <filesystem>

#include "engine/scene/files.h"
#include "engine/storage/storage.h"
#include "game/core/framework/level_editor.h"
#include "tools/play/playthrough.h"
#include "tools/play/words.h"

namespace {

constexpr float kLongestRespawn = 30.0f;  // seconds

// The log is checked first, so that a logged cause is reported rather than the general message.
void RunFirstFrame(Playthrough& playthrough, bool loaded) {
    playthrough.CheckLog();
    if (!loaded) throw CheckFailed("the scene cannot be loaded");
    playthrough.RunFrames();
}

}  // namespace

void OpenScene(Playthrough& playthrough, const std::string& name) {
    RunFirstFrame(playthrough, World::Get().LoadSceneNow(name.empty() ? Content::Get().Project().firstScene : name));
}

void OpenSceneFile(Playthrough& playthrough, const std::string& path) {
    const std::string name = std::filesystem::path(path).stem();
    RunFirstFrame(playthrough, World::Get().LoadSceneNow(name, Value::Parse(ReadFile(path).value_or(""))));
}

void OpenAtFlag(Playthrough& playthrough, int flag) {
    // Straight into the nameless account's keys, which the scene's mirror hands to the save as it wakes.
    Preferences().Set("_LoginTimes", 1);
    Preferences().Set("_CurrentLevel", flag);
    // Never lowers what is unlocked: with 5 stored, flag 3 leaves 5 and flag 7 makes it 7.
    Preferences().Set("_UnlockedLevel", std::max(flag, Preferences().Get("_UnlockedLevel", 0)));
    OpenScene(playthrough, "Game");

    const auto canMove = [] {
        return LevelEditor::IsPlaying() && LevelEditor::instance->IsPlayerReady() &&
               !LevelEditor::instance->GetBlockPlayer();
    };
    // Also false if the game quits while waiting.
    if (!playthrough.RunUntil(canMove, kLongestRespawn)) throw CheckFailed("the heroine never became free to move");
}
