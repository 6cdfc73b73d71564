/*
 * Checks what the saves, accounts and achievements keep through respawns, early calls and resets,
 * and how scene loading and the screen fade behave at their edges. Most tests seed SaveStore or
 * Preferences, load a scene so that its components wake on those values, act through the
 * singletons and read the result back. Seeding has to come before the load, since waking up
 * already reads or writes saves.
 */
#include <gmock/gmock.h>

#include "game/core/achievements/achievement_manager.h"
#include "game/core/achievements/death_check.h"
#include "game/core/fade/fade_controller.h"
#include "game/core/flow/loading.h"
#include "game/core/framework/level_editor.h"
#include "game/core/save/share_data.h"
#include "game/core/save/vav_oza_test.h"
#include "tests/support/test_scene.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Texts = std::vector<std::string>;

constexpr std::string_view kManagers = R"([{"prefab": "core/managers"}])";
constexpr std::string_view kMirror = R"([{"components": {"VavOzaTest": {}}}])";

/// The crate wakes before the account's mirror, whose wake-up makes a checkpoint save.
constexpr std::string_view kLevel = R"([
    {"name": "Crate", "position": [3, 1], "components": {"TransformSave": {"objectID": "crate"}}},
    {"prefab": "core/stage"},
    {"name": "World", "children": [
        {"prefab": "level/music"}, {"prefab": "level/terrain", "with": {"box": [-9, -1, 9, 0]}},
        {"prefab": "level/checkpoint", "with": {"onLoad": [["Crate", "TransformSave.LoadTrasform"]]}}]}])";

// Loads the level afresh and waits for the player, by which time the checkpoint's onLoad has put
// the crate back. ASSERT_TRUE needs a function that returns void, and a failure leaves this helper
// without ending the calling test.
void Respawn(TestScene& scene) {
    ASSERT_TRUE(scene.Load(kLevel));
    scene.RunUntil([] { return LevelEditor::instance->IsPlayerReady(); });
}

// The last checkpoint comes first and the farthest second, so (4, 9) means saved at 4 after having
// reached 9.
std::pair<int, int> Checkpoints() {
    return {SaveManager::Instance()->LastSavePoint, SaveManager::Instance()->FarSavePoint};
}

TEST(KeptPositions, SurviveTheSaveThatComesBeforeTheRespawnAndAMalformedNeighbour) {
    TestScene scene;
    const std::string stranger = R"({"objectId":"elsewhere","position":{"x":1.5,"y":2,"z":0}})";
    // The list holds a record of an object that this level lacks, one that can't be parsed, and
    // the crate's own. The torn one stands before the crate's, so a reader that gave up on it
    // would miss the crate.
    SaveStore().Set("TransformObjects",
                    Texts{stranger, "{torn", R"({"objectId":"crate","position":{"x":7,"y":2,"z":0}})"});
    Respawn(scene);
    // The level places the crate at (3, 1). Had the save at wake-up written that over the record,
    // the crate would not stand at (7, 2).
    EXPECT_EQ(scene.Object("Crate").Position(), Vec2(7.0f, 2.0f));
    EXPECT_THAT(scene.TakeWarnings(), HasSubstr("malformed"));

    scene.Object("Crate").SetPosition({-4.0f, 1.0f});
    VavOzaTest::SaveCurrentLevel(0);
    // The save drops the torn entry, rewrites the crate's and hands the stranger's back unchanged,
    // in its old place.
    EXPECT_THAT(SaveStore().Get<Texts>("TransformObjects"),
                ElementsAre(stranger, R"({"objectId":"crate","position":{"x":-4,"y":1,"z":0}})"));
    Respawn(scene);
    EXPECT_EQ(scene.Object("Crate").Position(), Vec2(-4.0f, 1.0f));
}

TEST(Accounts, KeepTheirOwnCheckpoints) {
    TestScene scene;
    // The name is set before the scene loads, so that VavOzaTest wakes under the new account.
    const auto signIn = [&](const char* name) {
        ShareData::SetLoginName(name);
        scene.Load(kMirror);
    };
    signIn("ada");
    VavOzaTest::SaveCurrentLevel(9);
    // Going back from 9 to 4 lowers the last checkpoint but not the farthest.
    VavOzaTest::SaveCurrentLevel(4);
    signIn("bo");
    EXPECT_EQ(Checkpoints(), std::pair(0, 0));
    VavOzaTest::SaveCurrentLevel(2);
    signIn("ada");
    EXPECT_EQ(Checkpoints(), std::pair(4, 9));

    SaveStore().Set("vJokerMemory", true);
    SaveManager::Instance()->ResetSave();
    EXPECT_EQ(Checkpoints(), std::pair(0, 0));
    // The default is true here, so false proves that the reset stored a value and didn't just
    // remove the key.
    EXPECT_FALSE(SaveStore().Get("vJokerMemory", true));
    // Resetting one account must leave the other's checkpoints alone.
    signIn("bo");
    EXPECT_EQ(Checkpoints(), std::pair(2, 2));
}

TEST(Accounts, ASaveBeforeTheMirrorWakesKeepsTheFarthestCheckpoint) {
    TestScene scene;
    Preferences().Set("_LoginTimes", 1);
    Preferences().Set("_UnlockedLevel", 9);
    // No scene has been loaded, so the farthest checkpoint can come from nowhere but the
    // preferences. Saving 3 must not pull the 9 down.
    VavOzaTest::SaveCurrentLevel(3);
    EXPECT_EQ(Checkpoints(), std::pair(3, 9));
}

TEST(Achievements, AnEarlyGrantKeepsWhatIsStoredAndTheLastOneFollowsTheEighteenth) {
    TestScene scene;
    SaveStore().Set("Achievements", Texts(16, "OLD"));
    SaveStore().Set("PoemRead", std::vector<bool>{true, true, false, false, false, false});
    scene.Load(kManagers);
    AchievementManager& achievements = *AchievementManager::Instance();

    // Six flags are seeded, yet entry 4 is refused with an error.
    achievements.AddPoemRead(4);
    EXPECT_THAT(scene.TakeErrors(), HasSubstr("PoemRead has no entry 4"));
    // Poems 0 and 1 are seeded as read, so 3 and 2 complete the first four. The second 3 and the
    // later 0 are repeats and must not grant the achievement again: 16 seeded plus one makes 17.
    for (int poem : {3, 3, 2}) achievements.AddPoemRead(poem);
    achievements.AddPoemRead(0);
    EXPECT_EQ(SaveStore().Get<Texts>("Achievements").size(), 17u);

    // This one is the eighteenth, and it brings the last with it, so the list ends at nineteen.
    achievements.WinAchievement(Asset<AchievementData>::Load("achievements/heart"));
    const auto earned = SaveStore().Get<Texts>("Achievements");
    EXPECT_THAT(Texts(earned.begin() + 16, earned.end()), ElementsAre("POEMS", "HEART", "EVERYTHING"));
}

TEST(Achievements, ADeathBlocksItsChallengeUntilTheRecordIsCleared) {
    TestScene scene(R"([{"prefab": "core/managers"}, {"name": "End", "components": {"DeathCheckEnd":
        {"m_DeathCheck": "death_checks/minion", "m_AchievementData": "achievements/minion"}}}])");
    AchievementManager::Instance()->DeathBy(DeathCheckData::DeathCheckKeys::AggroEncounter);
    scene.Get<DeathCheckEnd>("End").CheckDead();
    EXPECT_FALSE(SaveStore().Has("Achievements"));

    // With the record cleared, a death under another key does not block this challenge.
    AchievementManager::Instance()->ResetDeathAchievements();
    AchievementManager::Instance()->DeathBy(DeathCheckData::DeathCheckKeys::DarururEncounter);
    scene.Get<DeathCheckEnd>("End").CheckDead();
    EXPECT_THAT(SaveStore().Get<Texts>("Achievements"), ElementsAre("MINION"));
}

TEST(Loading, AMissingSceneLeavesThePresentOneUncovered) {
    // Both ways into a load are tried: preloading and then activating, and loading directly.
    for (const bool preload : {false, true}) {
        TestScene scene(kManagers);
        if (preload) {
            Loading::Instance()->LoadAsync("Nowhere");
            Loading::Instance()->ActivateLoadedScene(true);
        } else {
            Loading::Instance()->LoadScene("Nowhere", true);
        }
        scene.Run(3.0f);
        EXPECT_THAT(scene.TakeErrors(), HasSubstr("Nowhere"));
        EXPECT_EQ(scene.GetWorld().SceneName(), "Test");
        // The failed load must also take away its own cover: the fade is clear again and the
        // loading canvas is off.
        EXPECT_EQ(scene.Read("Fade", "FadeController.alpha"), Value(0));
        EXPECT_FALSE(scene.Object("Loading/Canvas").IsActive());
    }
}

TEST(Fade, RunsInAPauseAndAReplacedFadeNeverCallsBack) {
    TestScene scene(kManagers);
    // Scaled time stands still from here on, so a fade that ran on it would not end.
    scene.SetTimeScale(0.0f);
    std::string calls;
    const auto fade = Quellmark::Fade::FadeController::Instance();
    fade->FadeOut(1.0f, [&] { calls += "out"; });
    scene.Run(0.5f);
    // The second fade replaces the first at its halfway point. It still takes its full second, and
    // the first one's callback is dropped, so calls reads "in" and not "outin".
    fade->FadeIn(1.0f, [&] { calls += "in"; });
    EXPECT_NEAR(scene.RunUntil([&] { return !calls.empty(); }), 1.0f, 0.03f);
    EXPECT_EQ(calls, "in");
}

}  // namespace
