/*
 * Plays through the pause menu with simulated keys, stick and pads, and checks what the screens
 * show and what reaches the sound, the picture and the stored settings. Begin loads the stage with
 * a small level, Press and Lean move through the menus, and Shown reads a label back. Values put
 * in the store have to be there before Begin, while save points can be changed between two
 * openings of the load screen. The store page test at the end needs none of this and uses a scene
 * of its own.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "game/core/input/display_button_behavior.h"
#include "game/menus/pause_controller.h"
#include "game/menus/settings/stored_settings.h"
#include "tests/support/test_scene.h"

namespace {

class Menus : public testing::Test {
protected:
    void Begin() {
        ASSERT_TRUE(scene.Load(R"([{"prefab": "core/stage"}, {"name": "World", "children": [
            {"prefab": "level/music"}, {"prefab": "level/checkpoint"},
            {"prefab": "level/terrain", "with": {"box": [-9, -2, 9, 0]}}]}])"));
        scene.Run(2);
    }

    void Press(std::initializer_list<std::string_view> keys) {
        for (const std::string_view key : keys) {
            // Down and up are both sent before a frame runs, so even the shortest tap has to be
            // noticed. The two frames after it let the menu react before the next key.
            for (const float value : {1.0f, 0.0f}) Input::Simulate(fmt::format("<Keyboard>/{}", key), value);
            scene.RunFrames(2);
        }
    }

    void Lean(std::string_view axis, float value, float seconds) {
        // The stick stays where it is put after the time is over, until another call moves it.
        // Only a value of 0 lets it go.
        Input::Simulate(fmt::format("<Gamepad>/leftStick/{}", axis), value);
        scene.Run(seconds);
    }

    std::string Shown(std::string_view path) { return scene.Get<Text>(path).text; }

    TestScene scene;
};

TEST_F(Menus, AStickStepsOnceAndSlidesOnlyAfterADelay) {
    Begin();
    Press({"escape", "w", "w", "w", "enter", "s", "enter"});
    Lean("y", -1, 1);
    // A held stick that wavers from -1 to -0.9 is still the same push, so the selection has moved
    // a single step down.
    Lean("y", -0.9f, 0.1f);
    EXPECT_TRUE(scene.Get<Slider>("AudioScreen/Music/Slider").IsSelected());
    Lean("y", 0, 0.1f);

    const VolumeControl music("vca:/Music");
    // Shorter than the delay before sliding starts, so the volume is still untouched. Held for
    // another second, the stick brings it down to about 0.7.
    Lean("x", -1, 0.28f);
    EXPECT_EQ(music.Volume(), 1);
    Lean("x", -1, 1);
    EXPECT_NEAR(music.Volume(), 0.7f, 0.015f);
    // Half a push does not slide the volume, and it ends the earlier push. The full one after it
    // has to wait out the delay again, and 0.2 seconds is not enough for that.
    Lean("x", -0.5f, 1);
    Lean("x", -1, 0.2f);
    EXPECT_NEAR(music.Volume(), 0.7f, 0.015f);
}

TEST_F(Menus, StoredValuesOutOfRangeAreClampedOrCountAsTheDefault) {
    // Stored ahead of Begin, because the values are applied as the stage loads. The first four are
    // pulled to the nearest end of their range: 40 becomes 1, -2 becomes 0, -30 becomes -1 and a
    // size of 0 becomes 0.8.
    SaveStore().Set(SaveKeys::kMasterVolume, 40.0f);
    SaveStore().Set(SaveKeys::kMusicVolume, -2.0f);
    SaveStore().Set(SaveKeys::kBrightness, -30.0f);
    SaveStore().Set(SaveKeys::kDialogueSize, 0.0f);
    // An index past the end of its list is not pulled to the last entry but replaced by the
    // default one.
    for (const auto key : {SaveKeys::kResolutionIndex, SaveKeys::kScreenModeIndex, SaveKeys::kLanguageIndex}) {
        SaveStore().Set(key, 99);
    }
    Begin();
    EXPECT_EQ(VolumeControl("vca:/Master").Volume(), 1);
    EXPECT_EQ(VolumeControl("vca:/Music").Volume(), 0);
    EXPECT_EQ(scene.Get<Volume>("BrightnessVolume").postExposure, -1.0f);
    EXPECT_EQ(scene.Object("DialogueSizeScreen/Sample").LocalScale().x, 0.8f);
    EXPECT_EQ(Shown("ResolutionScreen/Choice/Value"), "1920x1080");

    Press({"escape", "w", "w", "w", "enter", "enter"});
    EXPECT_EQ(Shown("VideoScreen/ScreenMode/Value"), "Full Screen");
    // Escape goes back to the list of settings with the video entry still selected, and the
    // language entry is two below it.
    Press({"escape", "s", "s", "enter"});
    EXPECT_EQ(Shown("LanguageScreen/Choice/Value"), "English");
}

TEST_F(Menus, TheLoadMarkerStartsAtTheSavePointAndStopsAtTheTwentyFourthFlag) {
    Begin();
    Press({"escape", "s"});
    struct Case {
        int last, far;
        std::string_view key, label;
    };
    // Labels count from 1, points from 0. From point 22 the marker starts at 23, and of two steps
    // forward only the first counts, as it stops at 24. From point 30 two steps back lead from 31
    // to 29. Point 63 ends up at 48, the highest label here, while 64 and -1 count as point 0.
    for (const Case& test : {Case{0, 0, "d", "第 1 关"},
                             {0, 5, "a", "第 1 关"},
                             {22, 30, "d", "第 24 关"},
                             {30, 30, "a", "第 29 关"},
                             {63, 500, "d", "第 48 关"},
                             {64, -3, "d", "第 1 关"},
                             {-1, 5, "d", "第 3 关"}}) {
        SaveManager::Instance()->LastSavePoint = test.last;
        SaveManager::Instance()->FarSavePoint = test.far;
        // Enter opens the load screen, which takes up the two save points set just above, and the
        // key is then pressed twice.
        Press({"enter", test.key, test.key});
        EXPECT_EQ(Shown("LoadScreen/Chosen/Number"), test.label) << test.last << " of " << test.far;
        // Back to the pause menu, where the load entry stays selected for the next case's enter.
        Press({"escape"});
    }
}

TEST_F(Menus, APauseDoesNotOutlastItsScene) {
    Begin();
    Press({"escape"});
    EXPECT_TRUE(SoundBus("bus:/Master/Music").IsPaused());
    // Time scale and sound buses are shared by all scenes, so a pause left in place would freeze
    // and mute the next one.
    ASSERT_TRUE(scene.Load("[]"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(SoundBus("bus:/Master/Music").IsPaused());
}

TEST_F(Menus, GlyphsFollowThePadThatIsPluggedIn) {
    Begin();
    Press({"escape"});
    // Looks the icon up afresh on each call, so the same question can be asked before and after a
    // pad comes and goes.
    const auto confirm = [&] { return scene.Get<Image>("MenuFooter/Confirm/Icon").ShownSprite()->name; };
    EXPECT_EQ(confirm(), "glyphs/key_enter");
    const DisplayButtonBehavior& glyphs = *DisplayButtonBehavior::Instance();
    for (const auto& [path, text] : {std::pair{"<Keyboard>/LeftShift", "Left Shift"},
                                     {"<Keyboard>/leftCtrl", "Ctrl"},
                                     {"<Keyboard>/numpad1", "Numpad 1"},
                                     {"<Keyboard>/none", ""},
                                     {"<Gamepad>/start", ""}}) {
        EXPECT_EQ(glyphs.SetDisplayInput(path).text, text) << path;
    }
    // Where a part of the path has no name to show, its raw text stands in: the direction after a
    // known control, or the whole path without the device.
    EXPECT_EQ(glyphs.SetGamepadDisplayInput("<Gamepad>/dpad/across").text, "D-Pad across");
    EXPECT_EQ(glyphs.SetGamepadDisplayInput("<Gamepad>/thirdStick/up").text, "thirdStick/up");

    Input::Simulate(device_event::PadAdded{7, PadFamily::DualShock});
    scene.RunFrames();
    EXPECT_EQ(confirm(), "glyphs/pad_cross");
    // The number has to be the one that the pad was added with.
    Input::Simulate(device_event::PadRemoved{7});
    scene.RunFrames();
    EXPECT_EQ(confirm(), "glyphs/key_enter");
}

/// The value of `VAR key = "..."` in that language's interface words.
std::string WordOf(std::string_view language, const std::string& key) {
    const std::string source = Content::Get().ReadText(fmt::format("story/{}/interface.ink", language));
    // The space after the key keeps it from matching a longer one: "vSwitch" would not find
    // "vSwitchAccount".
    const size_t declaration = source.find("VAR " + key + " ");
    if (declaration == source.npos) return {};
    const size_t begin = source.find('"', declaration) + 1;
    // The word ends at the next quote, so it cannot contain one.
    return source.substr(begin, source.find('"', begin) - begin);
}

TEST_F(Menus, EveryWordExistsAndFitsInBothLanguages) {
    Begin();
    // Screens that are closed at the moment are inactive, and their labels have to be checked too.
    const std::vector<Text*> labels = scene.Object("PauseCanvas").GetAllInChildren<Text>(/*includeInactive=*/true);
    // Without a minimum, the loops below would pass even if no label were found.
    ASSERT_GT(labels.size(), 50u);
    for (const std::string_view language : {"en", "zh"}) {
        for (Text* label : labels) {
            if (!label->Object().FindComponent("LocalizationInkVariable")) continue;
            const std::string key = scene.Read(label->Object().Path(), "LocalizationInkVariable.m_Key").AsString();
            if (key == "vSwitchAccount") continue;
            SCOPED_TRACE(fmt::format("{} in {}", key, language));
            // Puts the word straight into the label, so both languages can be measured without
            // changing the setting.
            label->text = WordOf(language, key);
            EXPECT_NE(label->text, "");
            EXPECT_EQ(label->MissingGlyphs(), "");
            // A label that takes its text's size has to fit the plaque that it stands on.
            const Vec2 room = RectTransform::Of(label->fitRect ? *label->Object().Parent() : label->Object()).Size();
            EXPECT_LE(label->TextSize().x, room.x);
            EXPECT_LE(label->TextSize().y, room.y);
        }
    }
}

TEST(StorePage, ReportsABadRecordAndOpensNothing) {
    TestScene scene;
    // The largest number that 32 unsigned bits can hold is accepted. One more is refused below, as
    // are a minus sign and trailing letters.
    EXPECT_EQ(SteamDataSO{.steamID = "4294967295"}.SteamID(), 4294967295u);
    for (const char* id : {"", "12x", "-1", "4294967296"}) {
        OpenStorePage({std::make_shared<SteamDataSO>(id, "")});
        EXPECT_THAT(scene.TakeErrors(), testing::HasSubstr("Input string is invalid")) << id;
        EXPECT_THAT(scene.TakeWarnings(), testing::HasSubstr("No url was set to this button"));
    }
}

}  // namespace
