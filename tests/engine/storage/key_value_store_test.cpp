/*
 * Writes a store to a file in a temporary folder, lets it close, and checks what a new store on
 * the same path reads back. The stores save when they are destroyed, which is why many of them
 * live in an inner scope or as a temporary. The fixture counts logged warnings and errors, so a
 * test can also demand that nothing was reported. The later tests put damaged content, a file size
 * limit and a killed process in the way of saving and loading.
 */
#include "engine/storage/key_value_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>

#include "engine/scene/files.h"
#include "engine/scene/log.h"
#include "tests/support/temp_folder.h"

namespace {

using Strings = std::vector<std::string>;

class StoreTest : public testing::Test {
protected:
    TempFolder folder;
    std::string path = folder.Path() + "/save.json";
    int warnings = 0;
    int errors = 0;
    // Declared after the counters it writes to, so they are set up before the first message can
    // arrive and are still there until it is gone.
    LogListener listener{[this](LogLevel level, std::string_view) {
        warnings += level == LogLevel::Warning;
        errors += level == LogLevel::Error;
    }};
};

TEST_F(StoreTest, EveryTypeAndUnknownKeysSurviveReopening) {
    folder.Write("save.json", R"({"FromALaterVersion": {"a": [1, null]}, "Gone": 1})");
    // A path, a quote, a non-ASCII character and a line break in one key: it has to be escaped in
    // the file and must not be taken for a file name.
    const std::string oddKey = "../\"艾\n_CurrentLevel";
    {
        KeyValueStore store(path);
        store.Set(oddKey, -7);
        store.Set("Volume", 0.1f);
        store.Set("Finished", true);
        store.Set("Name", "Vessa");
        store.Set("Dialogues", Strings{"a", "", "a"});
        store.Set("Poems", std::vector<bool>{true, false});
        store.Delete("Gone");
    }
    const KeyValueStore store(path);
    EXPECT_EQ(store.Get(oddKey, 0), -7);
    EXPECT_EQ(store.Get("Volume", 1.0f), 0.1f);
    EXPECT_TRUE(store.Get("Finished", false));
    EXPECT_EQ(store.Get("Name", ""), "Vessa");
    EXPECT_EQ(store.Get<Strings>("Dialogues"), (Strings{"a", "", "a"}));
    EXPECT_EQ(store.Get<std::vector<bool>>("Poems"), (std::vector<bool>{true, false}));
    EXPECT_FALSE(store.Has("Gone"));
    // A key the program does not use is carried over with its nested null intact when the store is
    // saved.
    EXPECT_EQ(store.Find("FromALaterVersion")->Dump(), R"({"a":[1,null]})");
    EXPECT_EQ(warnings + errors, 0);
}

TEST_F(StoreTest, AValueOfTheWrongTypeReadsAsItsDefault) {
    folder.Write("save.json", R"({"text": "3", "half": 1.5, "huge": 1e12, "one": 1, "mixed": ["a", 2], "null": null})");
    const KeyValueStore store(path);
    // An int is given only for a whole number that fits: 1.5 has a fraction and 1e12 is beyond 32
    // bits, so both read as 9.
    for (const char* key : {"text", "half", "huge", "mixed", "null", "absent"}) EXPECT_EQ(store.Get(key, 9), 9) << key;
    // The number 1 does not count as true, although it does read as the float 1.0 below.
    EXPECT_FALSE(store.Get("one", false));
    EXPECT_EQ(store.Get("one", 0.0f), 1.0f);
    // One element of the wrong type discards the whole list, not just that element.
    EXPECT_EQ(store.Get("mixed", Strings{"default"}), Strings{"default"});
}

TEST_F(StoreTest, EachDamagedFileIsKeptAsideAndTheLastGoodCopyUsed) {
    KeyValueStore(path).Set("Flag", 4);
    // The third from last is valid JSON but not an object. The binary one needs its length given,
    // since it begins with a zero byte. The last nests deep enough to exhaust the stack of a
    // parser that recurses without a limit.
    const Strings damages = {"", R"({"Flag": 5)", "[1]", std::string("\0\xff\x01", 3), std::string(100'000, '[')};
    for (const std::string& damage : damages) {
        folder.Write("save.json", damage);
        warnings = 0;
        EXPECT_EQ(KeyValueStore(path).Get("Flag", 0), 4);
        EXPECT_GT(warnings, 0);
    }
    // The copies are numbered from 1 in the order of the damage, and none replaces an earlier one.
    for (size_t index = 0; index < damages.size(); ++index) {
        EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", path, index + 1)), damages[index]);
    }
    // Damage is reported once: the next opening finds the value without a warning.
    warnings = 0;
    EXPECT_EQ(KeyValueStore(path).Get("Flag", 0), 4);
    EXPECT_EQ(warnings + errors, 0);
}

TEST_F(StoreTest, WithNoGoodCopyTheDefaultsAreUsedAndSavingWorks) {
    // A directory in the place of the file makes it unreadable in a way that content cannot.
    std::filesystem::create_directory(path);
    folder.Write("save.json.bak", "{");
    {
        KeyValueStore store(path);
        EXPECT_EQ(store.Get("Flag", -1), -1);
        store.Set("Flag", 2);
    }
    EXPECT_EQ(KeyValueStore(path).Get("Flag", -1), 2);
    EXPECT_EQ(ReadFile(path + ".bak.damaged-1"), "{");
    EXPECT_EQ(errors, 0);
}

TEST_F(StoreTest, AFullDiskIsOneErrorKeepsTheOldFileAndIsTriedAgainAtTheEnd) {
    KeyValueStore(path).Set("Flag", 1);
    {
        KeyValueStore store(path);
        store.Set("Flag", 2);
        store.Set("Large", std::string(2'000'000, 'x'));

        rlimit unlimited{};
        getrlimit(RLIMIT_FSIZE, &unlimited);
        // Only the soft limit is lowered. The hard one stays as it was, so the process may raise
        // the soft limit again afterwards.
        const rlimit nearlyFull{1'000'000, unlimited.rlim_max};
        // By default this signal ends the process when a write exceeds the limit. Ignored, it
        // leaves the write to fail with an error, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &nearlyFull);
        store.Flush();
        // The second failure in a row must not be logged again, hence the single error expected
        // below.
        store.Flush();
        setrlimit(RLIMIT_FSIZE, &unlimited);

        EXPECT_EQ(errors, 1);
        EXPECT_EQ(store.Get("Flag", 0), 2);
        EXPECT_EQ(KeyValueStore(path).Get("Flag", 0), 1);
    }
    // Closing the store tried the save once more, now without the limit, and replaced the old 1.
    EXPECT_EQ(KeyValueStore(path).Get("Flag", 0), 2);
}

// Runs in the child process until it is killed. First and Second are set on either side of a large
// value and flushed together, so a state that was only partly saved would show them unequal.
[[noreturn]] void SaveUntilKilled(const std::string& path) {
    KeyValueStore store(path);
    for (int count = store.Get("First", 0) + 1;; ++count) {
        store.Set("First", count);
        store.Set("Padding", std::string(20'000, 'x'));
        store.Set("Second", count);
        store.Flush();
    }
}

TEST_F(StoreTest, KilledAtAnyMomentItOpensWithAWholeState) {
    std::mt19937 random(7);
    int reached = 0;
    // At least 60 kills, and more if no child has yet lived long enough to save anything.
    for (int kills = 0; kills < 60 || reached == 0; ++kills) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveUntilKilled(path);
        usleep(random() % 15'000);
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that it cannot write while the parent opens the
        // file.
        waitpid(child, nullptr, 0);

        const KeyValueStore store(path);
        ASSERT_EQ(store.Get("First", 0), store.Get("Second", 0));
        // A later opening may not fall back behind a count that an earlier one has already seen.
        ASSERT_GE(store.Get("First", 0), reached);
        ASSERT_EQ(warnings + errors, 0);
        ASSERT_LT(kills, 1000) << "nothing was ever saved";
        reached = store.Get("First", 0);
    }
}

}  // namespace
