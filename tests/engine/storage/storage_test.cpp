#include "engine/storage/storage.h"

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
