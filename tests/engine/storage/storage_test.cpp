/*
 * Follows changes to the save store and the preferences from memory to disk, through the end of a
 * frame and the writer behind it. A scene opens both stores in its save folder, a frame hands over
 * what was changed, and WaitForSaves returns once the writer has caught up. The tests then open
 * the files separately to see what really arrived. They also cover a disk that refuses the write
 * and a frame file left behind by an interrupted save.
 */
#include "engine/storage/storage.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "tests/support/temp_folder.h"
#include "tests/support/test_scene.h"

TEST(Storage, WhatAFrameChangesIsOnDiskOnceTheWriterHasCaughtUpAndNotBeforeTheFrameEnds) {
    const TempFolder folder;
    // Opens a store of its own, so it sees the file and not the values the scene holds in memory.
    // A missing file reads as 0.
    const auto onDisk = [&](const char* file) { return KeyValueStore(folder.Path() + file).Get("Flag", 0); };
    TestScene scene("[]", {.saveDir = folder.Path()});
    SaveStore().Set("Flag", 3);
    Preferences().Set("Flag", 4);
    WaitForSaves();
    // Waiting alone saves nothing, because no frame has ended since the changes.
    EXPECT_EQ(onDisk("/save.json"), 0);
    scene.RunFrames();
    WaitForSaves();
    EXPECT_EQ(onDisk("/save.json"), 3);
    EXPECT_EQ(onDisk("/preferences.json"), 4);

    // Frames that save faster than the disk keeps up with: the last of them is what stays.
    for (int flag = 10; flag < 100; ++flag) {
        SaveStore().Set("Flag", flag);
        // 99 is divisible by 3, so the last round changes both files and both must end at 99.
        if (flag % 3 == 0) Preferences().Set("Flag", flag);
        scene.RunFrames();
    }
    WaitForSaves();
    EXPECT_EQ(onDisk("/save.json"), 99);
    EXPECT_EQ(onDisk("/preferences.json"), 99);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/frame.json"));
}

TEST(Storage, AFailedSaveIsLoggedKeepsTheOldFileAndIsTriedAgainWithTheNextChangeAndAtTheEnd) {
    const TempFolder folder;
    const auto onDisk = [&](const char* file) { return KeyValueStore(folder.Path() + file).Get("Flag", 0); };
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const rlimit nearlyFull{1'000'000, unlimited.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    // The limit holds for the whole process, so it is lifted again as soon as the writer is done
    // with this frame.
    const auto frameOnAFullDisk = [&](TestScene& scene) {
        setrlimit(RLIMIT_FSIZE, &nearlyFull);
        scene.RunFrames();
        WaitForSaves();
        setrlimit(RLIMIT_FSIZE, &unlimited);
        EXPECT_THAT(scene.TakeErrors(), testing::HasSubstr("Could not save"));
    };
    {
        TestScene scene("[]", {.saveDir = folder.Path()});
        SaveStore().Set("Flag", 1);
        // Twice the size limit. It stays in the store, so every later save of this file under the
        // limit fails as well.
        SaveStore().Set("Large", std::string(2'000'000, 'x'));
        frameOnAFullDisk(scene);
        EXPECT_EQ(onDisk("/save.json"), 0);

        // Only the preferences change here, yet the save that failed before is taken along and
        // reaches the disk.
        Preferences().Set("Flag", 5);
        scene.RunFrames();
        WaitForSaves();
        EXPECT_EQ(onDisk("/save.json"), 1);
        EXPECT_EQ(onDisk("/preferences.json"), 5);

        SaveStore().Set("Flag", 2);
        frameOnAFullDisk(scene);
        EXPECT_EQ(onDisk("/save.json"), 1);
    }
    // The end of the scene tried the failed save again, with the limit lifted.
    EXPECT_EQ(onDisk("/save.json"), 2);
}

TEST(Storage, AFrameLeftHalfWrittenIsFinishedWhenTheGameStarts) {
    const TempFolder folder;
    const auto onDisk = [&](const char* file) { return KeyValueStore(folder.Path() + file).Get("Flag", 0); };
    folder.Write("save.json", R"({"Flag": 1})");
    folder.Write("preferences.json", R"({"Flag": 2})");
    // Maps each file name to the full text that the file should get, which is why the inner JSON
    // is escaped.
    folder.Write("frame.json", R"({"save.json": "{\"Flag\": 7}", "preferences.json": "{\"Flag\": 8}"})");
    {
        TestScene scene("[]", {.saveDir = folder.Path()});
        EXPECT_EQ(SaveStore().Get("Flag", 0), 7);
        EXPECT_EQ(Preferences().Get("Flag", 0), 8);
        SaveStore().Set("Flag", 3);
        Preferences().Set("Flag", 4);
        scene.RunFrames();
    }
    EXPECT_EQ(onDisk("/save.json"), 3);
    EXPECT_EQ(onDisk("/preferences.json"), 4);
    // If it stayed, the next start would apply it again and put the old 7 and 8 over the newer 3
    // and 4.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/frame.json"));

    folder.Write("frame.json", R"({"save.json": "{\"Flag\": 5}", "preferences.json": "{\"Flag\": 6}"})");
    {
        const TestScene scene("[]", {.saveDir = folder.Path()});
        EXPECT_EQ(SaveStore().Get("Flag", 0), 5);
        EXPECT_EQ(Preferences().Get("Flag", 0), 6);
    }
    // Cut off in the middle of a string, so it is passed over with a warning. The 5 read below
    // comes from save.json, which the previous scene had brought up to date.
    folder.Write("frame.json", R"({"save.json": "{\"Fl)");
    TestScene scene("[]", {.saveDir = folder.Path()});
    EXPECT_EQ(SaveStore().Get("Flag", 0), 5);
    EXPECT_THAT(scene.TakeWarnings(), testing::HasSubstr("frame.json cannot be read"));
}
