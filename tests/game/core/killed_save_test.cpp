/*
 * Kills a forked copy of the game at random moments while it saves checkpoints, and checks that
 * the next start finds a consistent save no older than the last one seen. In each round the parent
 * forks a child on the same folder, reads one report line from a pipe, sleeps briefly and kills
 * it. The child reports what it found before it starts to save, so the report of round 5 judges
 * the kill of round 4. The crate's x ties the stores together: flag and current level must both
 * equal it modulo four.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <random>

#include "engine/storage/storage.h"
#include "game/core/framework/level_editor.h"
#include "game/core/save/vav_oza_test.h"
#include "tests/support/flags_scene.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_scene.h"

namespace {

// The crate's x counts the saves.
constexpr std::string_view kLevel = kFourFlagsAndAKeptCrate;
constexpr int kFlags = 4;

/// What the game finds of the last checkpoint save when it starts.
struct Saved {
    int count = 0;
    int flag = 0;
    int current = 0;
    bool whole = false;
};

Saved Find(TestScene& scene) {
    // The default of -1 can't equal count % 4, so a missing key can't pass for a saved checkpoint.
    Saved saved{.flag = SaveStore().Get("LastSavePoint", -1), .current = Preferences().Get("_CurrentLevel", -1)};
    for (const std::string& text : SaveStore().Get<std::vector<std::string>>("TransformObjects")) {
        if (const auto record = Value::TryParse(text); record && (*record)["objectId"] == Value("crate")) {
            saved.count = (*record)["position"]["x"].AsInt();
        }
    }
    // A warning raised while the saves were opened or parsed counts as damage, even if the keys
    // are there.
    saved.whole =
        scene.TakeWarnings().empty() && SaveStore().Has("LastSavePoint") && Preferences().Has("_CurrentLevel");
    return saved;
}

/// The game on these saves: it tells the pipe what it found, respawns, checks that the crate is where the store
/// has it, says so, and then saves a checkpoint every frame until it is killed.
[[noreturn]] void SaveUntilKilled(const std::string& folder, int pipe) {
    TestScene scene("[]", {.saveDir = folder});
    // Read before the level loads, so nothing the level writes to the stores can get into the
    // report.
    const Saved found = Find(scene);
    // The first start finds an empty folder. Its missing keys make whole false, so fresh reports
    // that case as undamaged.
    const bool fresh = !SaveStore().Has("LastSavePoint");
    const std::string report =
        fmt::format("{} {} {} {}\n", found.count, found.flag, found.current, int{found.whole || fresh});
    if (!scene.Load(kLevel)) std::_Exit(3);
    scene.RunUntil([] { return LevelEditor::instance->IsPlayerReady(); });
    // _Exit runs no destructors or exit handlers inherited from the test process. The code ends up
    // in the status the parent prints: 4 appears as 1024.
    if (scene.Object("Crate").Position().x != static_cast<float>(found.count)) std::_Exit(4);
    if (write(pipe, report.data(), report.size()) != static_cast<ssize_t>(report.size())) std::_Exit(5);
    // Counting goes on from the found number, so counts don't start over between rounds.
    for (int count = found.count + 1;; ++count) {
        scene.Object("Crate").SetPosition({static_cast<float>(count), 1.0f});
        VavOzaTest::SaveCurrentLevel(count % kFlags);
        scene.RunFrames();
    }
}

std::optional<Saved> ReadReport(int pipe) {
    std::string text;
    char byte = 0;
    while (read(pipe, &byte, 1) == 1 && byte != '\n') text += byte;
    Saved saved;
    int whole = 0;
    if (std::sscanf(text.c_str(), "%d %d %d %d", &saved.count, &saved.flag, &saved.current, &whole) != 4) return {};
    saved.whole = whole != 0;
    return saved;
}

int Kills() {
    const char* wanted = std::getenv("CORVANE_SAVE_KILLS");
    return wanted ? std::atoi(wanted) : 40;
}

TEST(CheckpointSave, KilledAtAnyMomentTheGameRestartsOnTheOldOrTheNew) {
    const TempFolder folder;
    std::mt19937 random(11);
    int reached = 0;
    for (int round = 0; round <= Kills(); ++round) {
        int pipes[2];
        ASSERT_EQ(pipe(pipes), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipes[0]);
            SaveUntilKilled(folder.Path(), pipes[1]);
        }
        // The parent must drop its copy of the write end. Otherwise ReadReport would wait forever
        // on a child that exits without a report, as the pipe would not reach its end.
        close(pipes[1]);
        const std::optional<Saved> found = ReadReport(pipes[0]);
        close(pipes[0]);
        // The delay runs from 0 to just under 20 ms, counted from the report, so the kill lands
        // among the saves and not in the start-up.
        if (found) usleep(random() % 20'000);
        kill(child, SIGKILL);
        int status = 0;
        // Waiting for the child to be gone keeps two games from using the folder at once.
        waitpid(child, &status, 0);
        ASSERT_TRUE(found) << "the game did not restart on its saves, status " << status << ", kill " << round;

        // Each start finds what the kill before it left.
        if (round == 0) continue;
        const Saved& saved = *found;
        ASSERT_TRUE(saved.whole) << "kill " << round;
        // Equal is allowed: the child may die before its first new save is complete.
        ASSERT_GE(saved.count, reached) << "kill " << round;
        ASSERT_EQ(saved.flag, saved.count % kFlags) << "kill " << round;
        ASSERT_EQ(saved.current, saved.flag) << "kill " << round << ", count " << saved.count;
        reached = saved.count;
    }
    EXPECT_GT(reached, Kills() / 2) << "too few saves were made to be killed in";
}

}  // namespace
