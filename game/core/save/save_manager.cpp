/*
 * Restores the volumes and the progress from the store when the manager wakes, and from then on
 * changes the copy in memory and the stored one together. A checkpoint save moves the last
 * checkpoint, raises the farthest one if it was passed, lets listeners react, and only then writes
 * the kept positions. A reset goes through VavOzaTest, so that the account's own record falls back
 * along with this one.
 */
#include "game/core/save/save_manager.h"

#include "engine/audio/audio.h"
#include "game/core/achievements/achievement_manager.h"
#include "game/core/framework/log_utils.h"
#include "game/core/save/transform_save.h"
#include "game/core/save/vav_oza_test.h"

REGISTER_COMPONENT(SaveManager);

namespace {

constexpr std::string_view kMemoryFlags[] = {"vWayOut",          "vTellMeAboutThisPlace", "vWhatAboutTheTower",
                                             "vArchitectMemory", "vGuidingLightMemory",   "vJokerMemory",
                                             "vThiefMemory"};

// A stored volume is clamped before use, so 1.4 is applied as 1.0. The fallback applies when
// nothing is stored.
void ApplyStoredVolume(std::string_view control, std::string_view key, float fallback = 1.0f) {
    VolumeControl(control).SetVolume(Clamp01(SaveStore().Get(key, fallback)));
}

}  // namespace

void SaveManager::Describe(Schema<SaveManager>& schema) {
    schema.Extends<Singleton>();
    schema.Field("m_WaitToChangeCam", &SaveManager::m_WaitToChangeCam);
    schema.Field("m_WaitToBorn", &SaveManager::m_WaitToBorn);
    schema.Status("LastSavePoint", &SaveManager::LastSavePoint);
    schema.Status("FarSavePoint", &SaveManager::FarSavePoint);
    schema.Operation("SavePoint", &SaveManager::SavePoint);
    schema.Operation("ResetSave", &SaveManager::ResetSave);
    schema.Operation("SetGameAsFinished", &SaveManager::SetGameAsFinished);
    schema.Operation("LoadLastSavePoint", &SaveManager::LoadLastSavePoint);
    schema.Operation("WaitToActive", &SaveManager::WaitToActive);
}

void SaveManager::Initialize() {
    LogUtils::debugLog("SaveManager->Initialize");
    ApplyStoredVolume("vca:/Master", SaveKeys::kMasterVolume, kDefaultMasterVolume);
    ApplyStoredVolume("vca:/Music", SaveKeys::kMusicVolume);
    ApplyStoredVolume("vca:/SFX", SaveKeys::kSFXVolume);
    ApplyStoredVolume("vca:/Ambience", SaveKeys::kAmbienceVolume);
    ApplyStoredVolume("vca:/UI", SaveKeys::kUIVolume);

    // Without stored progress, both checkpoints start at 0 and the game counts as unfinished.
    _dialogues = SaveStore().Get<std::vector<std::string>>(SaveKeys::Dialogues);
    LastSavePoint = SaveStore().Get(SaveKeys::LastSavePoint, 0);
    FarSavePoint = SaveStore().Get(SaveKeys::kFarSavePoint, 0);
    m_IsGameFinished = SaveStore().Get(SaveKeys::kFinishedGame, false);
}

void SaveManager::SavePoint(int flagId) {
    LogUtils::debugLog(fmt::format("保存点为:{}", flagId));
    LastSavePoint = flagId;
    SaveStore().Set(SaveKeys::LastSavePoint, flagId);
    LogUtils::debugLog(fmt::format("刚刚保存点为:{}", SaveStore().Get(SaveKeys::LastSavePoint, 0)));

    // The farthest checkpoint only rises here: with 5 as the farthest, saving 3 makes 3 the last
    // and leaves 5.
    if (FarSavePoint < flagId) {
        FarSavePoint = flagId;
        SaveStore().Set(SaveKeys::kFarSavePoint, flagId);
    }
    // The order matters: each enabled TransformSave updates its record on this event, and the next
    // call writes those records. The other way round, the store would hold the positions of the
    // save before.
    OnSavePoint.Raise();
    TransformSave::SaveTrasformList();
}

// Unlike SavePoint, this can lower the farthest checkpoint. It raises no event and writes no
// positions.
void SaveManager::ForceSaveCurentAndFarFlag(int flagId) {
    LastSavePoint = FarSavePoint = flagId;
    SaveStore().Set(SaveKeys::LastSavePoint, flagId);
    SaveStore().Set(SaveKeys::kFarSavePoint, flagId);
}

void SaveManager::ResetSave() {
    VavOzaTest::SaveCurrentLevel(0);
    // SavePoint never lowers the farthest checkpoint, so the call above resets only the current
    // one. This one brings the farthest back to 0 too.
    VavOzaTest::SaveUnlockedLevel(0);
    for (std::string_view flag : kMemoryFlags) SaveStore().Set(flag, false);
    AchievementManager::Instance()->ResetDeathAchievements();
}

void SaveManager::SetGameAsFinished() {
    // ResetSave leaves this set, so a new game still counts as finished once before.
    m_IsGameFinished = true;
    SaveStore().Set(SaveKeys::kFinishedGame, true);
}

void SaveManager::AddDialogue(std::string id) {
    _dialogues.push_back(std::move(id));
    SaveStore().Set(SaveKeys::Dialogues, _dialogues);
}
