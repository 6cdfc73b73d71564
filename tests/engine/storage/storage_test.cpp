#include "engine/storage/storage.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/temp_folder.h"
#include "tests/support/test_scene.h"

TEST(Storage, WhatAFrameChangesIsOnDiskWhenItEndsAndNotBefore) {
    const TempFolder folder;
    const auto onDisk = [&](const char* file) { return KeyValueStore(folder.Path() + file).Get("Flag", 0); };
    TestScene scene("[]", {.saveDir = folder.Path()});
    SaveStore().Set("Flag", 3);
    Preferences().Set("Flag", 4);
    EXPECT_EQ(onDisk("/save.json"), 0);
    scene.RunFrames();
    EXPECT_EQ(onDisk("/save.json"), 3);
    EXPECT_EQ(onDisk("/preferences.json"), 4);
}

TEST(Storage, AFrameLeftHalfWrittenIsFinishedWhenTheGameStarts) {
    const TempFolder folder;
    const auto onDisk = [&](const char* file) { return KeyValueStore(folder.Path() + file).Get("Flag", 0); };
    folder.Write("save.json", R"({"Flag": 1})");
    folder.Write("preferences.json", R"({"Flag": 2})");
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
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/frame.json"));

    folder.Write("frame.json", R"({"save.json": "{\"Flag\": 5}", "preferences.json": "{\"Flag\": 6}"})");
    {
        const TestScene scene("[]", {.saveDir = folder.Path()});
        EXPECT_EQ(SaveStore().Get("Flag", 0), 5);
        EXPECT_EQ(Preferences().Get("Flag", 0), 6);
    }
    folder.Write("frame.json", R"({"save.json": "{\"Fl)");
    TestScene scene("[]", {.saveDir = folder.Path()});
    EXPECT_EQ(SaveStore().Get("Flag", 0), 5);
    EXPECT_THAT(scene.TakeWarnings(), testing::HasSubstr("frame.json cannot be read"));
}
