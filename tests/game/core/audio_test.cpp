/*
 * Drives the music and sound components in small scenes and checks their stored parameters, play
 * state, logged errors and, through the mixer, the samples themselves. The music tests share
 * kMusic, where a controller and a stopper steer one emitter on the same object. MusicAfter
 * renders a call as one second of sound, so two calls can be compared sample by sample.
 */
#include <gmock/gmock.h>

#include <clocale>
#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/audio/audio_system.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/audio/play_audio_emitter.h"
#include "game/core/audio/set_audio_parameter.h"
#include "game/core/audio/stop_musics.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_scene.h"

using testing::HasSubstr;

namespace {

constexpr std::string_view kMusic = R"([{"name": "Music", "components": {
    "SoundEmitter": {"event": "event:/music/dungeon", "parameters": {"Section": 0}},
    "AudioController": {"music": "."},
    "StopMusics": {"musics": ["."]}}}])";

/// The first second of the music after a call that steers it.
std::vector<float> MusicAfter(std::string_view operation, const Value& argument) {
    // A new scene for each call gives both sides of a comparison the same start.
    TestScene scene(kMusic);
    scene.Call("Music", "SoundEmitter.Play");
    scene.Call("Music", operation, argument);
    AudioSystem::Get().GetMixer().StartCapture();
    scene.Run(1.0f);
    return AudioSystem::Get().GetMixer().TakeSamples();
}

TEST(AudioController, EachSetterChangesItsOwnParameter) {
    struct Step {
        const char* operation;
        Value argument;
        std::array<float, 5> expected;
    };
    // The steps build on one another, and all five values are checked after each. A text holds an
    // index digit and then the value: "20.5" sets parameter 2 to 0.5.
    // ChangeMusicParametersToincrease only raises, so 1 leaves the 2 alone and 3 replaces it. The
    // Add and Sub calls take an index and move that parameter by one: Sub 3 leaves a 0 at 0, Add 4
    // turns 2 into 3, Sub 0 turns 3 into 2.
    const Step steps[] = {
        {"ChangeMusicSpecificParameters", "13", {0, 3, 0, 0, 0}},
        {"ChangeMusicSpecificParameters", "20.5", {0, 3, 0.5f, 0, 0}},
        {"ChangeMusicParameters", 2, {2, 3, 0.5f, 0, 0}},
        {"ChangeMusicParametersToincrease", 1, {2, 3, 0.5f, 0, 0}},
        {"ChangeMusicParametersToincrease", 3, {3, 3, 0.5f, 0, 0}},
        {"ChangeMusicParametersSubSection", 1, {3, 1, 0.5f, 0, 0}},
        {"ChangeMusicSubSpecificParameters", 3, {3, 1, 0.5f, 0, 0}},
        {"ChangeMusicZizareSectionParameters", 1, {3, 1, 0.5f, 1, 0}},
        {"ChangeMusicDungeonIntencityParameters", 2, {3, 1, 0.5f, 1, 2}},
        {"ChangeMusicAddSpecificParameters", 4, {3, 1, 0.5f, 1, 3}},
        {"ChangeMusicSubSpecificParameters", 0, {2, 1, 0.5f, 1, 3}},
        {"ChangeMusicSpecificParametersInt", "12.5", {2, 2.5f, 0.5f, 1, 3}},
        {"ChangeMusic", "event:/music/temple", {2, 2.5f, 0.5f, 1, 3}},
    };
    TestScene scene(kMusic);
    for (const Step& step : steps) {
        scene.Call("Music", std::string("AudioController.") + step.operation, step.argument);
        std::array<float, 5> stored;
        for (int i = 0; i < 5; ++i) stored[i] = scene.Get<AudioController>("Music").GetParamenter(i);
        EXPECT_EQ(stored, step.expected) << step.operation << " " << step.argument.Dump();
    }
}

TEST(AudioController, TheMusicHearsAnIntegerTextRoundedToEven) {
    const auto two = MusicAfter("AudioController.ChangeMusicSpecificParameters", "12");
    // The controller stores 2.5, but the music is given 2, as a half goes to the even number.
    EXPECT_TRUE(MusicAfter("AudioController.ChangeMusicSpecificParametersInt", "12.5") == two);
    // Without this, the equality above would also hold for music that ignores the parameter.
    EXPECT_FALSE(MusicAfter("AudioController.ChangeMusicSpecificParameters", "12.5") == two);
}

TEST(AudioController, ABadTextOrIndexIsLoggedAndChangesNothing) {
    TestScene scene(kMusic);
    const Value before = scene.Read("Music", "SoundEmitter.parameters");
    // An index without a value, a value that is no number, a decimal comma, an overflow past float
    // (1e99) and an index 9 that does not exist must all be refused whole.
    for (const char* text : {"", "1", "x1", "1x", "10,5", "1nan", "11e99", "91"}) {
        for (const char* operation : {"ChangeMusicSpecificParameters", "ChangeMusicSpecificParametersInt"}) {
            scene.Call("Music", std::string("AudioController.") + operation, text);
            EXPECT_NE(scene.TakeErrors(), "") << text;
        }
    }
    scene.Get<AudioController>("Music").ChangeMusicAddSpecificParameters(-1);
    EXPECT_THAT(scene.TakeErrors(), HasSubstr("no parameter -1"));
    EXPECT_EQ(scene.Read("Music", "SoundEmitter.parameters"), before);
}

/// Where the system writes a decimal comma, the music's texts still read with a point.
TEST(AudioController, ReadsItsNumbersAlikeInEveryLocale) {
    const TempFolder locales;
    const std::string make = fmt::format("localedef -i de_DE -f UTF-8 {}/de_DE.UTF-8", locales.Path());
    ASSERT_EQ(std::system(make.c_str()), 0) << "localedef and the locales package are needed";
    // LOCPATH makes the C library look for locales in the temporary folder, so it must be set
    // before setlocale.
    setenv("LOCPATH", locales.Path().c_str(), 1);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    // Proves that the comma is in force; otherwise the checks below would show nothing about the
    // locale.
    ASSERT_EQ(std::strtof("0,5", nullptr), 0.5f);

    TestScene scene(kMusic);
    auto& controller = scene.Get<AudioController>("Music");
    controller.ChangeMusicSpecificParameters("20.5");
    controller.ChangeMusicSpecificParameters("10,5");
    const std::string errors = scene.TakeErrors();
    // The locale belongs to the whole process, so it is put back before the results are checked.
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
    EXPECT_EQ(controller.GetParamenter(2), 0.5f);
    EXPECT_EQ(controller.GetParamenter(1), 0.0f);
    EXPECT_THAT(errors, HasSubstr("10,5"));
}

TEST(AudioController, StartsAfterAMomentAndOnlyOnce) {
    TestScene scene(kMusic);
    auto& controller = scene.Get<AudioController>("Music");
    controller.PlayMusic();
    EXPECT_NEAR(scene.RunUntil([&] { return controller.IsPlaying(); }), 0.1f, 0.04f);
    controller.PlayMusic();
    scene.Run(1.0f);
    // The position is in milliseconds. A second start after another 0.1 s would leave it near 900,
    // outside the margin.
    EXPECT_NEAR(controller.music->TimelinePosition(), 1000, 40);

    // A respawn stops the music and asks for it again while it is still fading.
    StopMusics::instance->StopAllMusic();
    // IsPlaying turns false at once, though the sound is still fading; the new request must
    // outlast that fade.
    EXPECT_FALSE(controller.IsPlaying());
    controller.PlayMusic();
    scene.Run(3.0f);
    EXPECT_TRUE(controller.IsPlaying());
}

TEST(StopMusics, SetsAGlobalParameterFromATextOrLogsIt) {
    TestScene scene(kMusic);
    // The name and the number are split at the underscores, and a third piece is ignored.
    StopMusics::instance->ChangeMusicSpecificParameters("Exposed_0.5_ignored");
    for (const char* text : {"Exposed", "Exposed_", "Exposed_more_1", "Exposed_0,25"}) {
        StopMusics::instance->ChangeMusicSpecificParameters(text);
        EXPECT_THAT(scene.TakeErrors(), HasSubstr(text));
    }
    EXPECT_EQ(Audio::GlobalParameter("Exposed"), 0.5f);
}

TEST(SoundLists, PlayByIndexTogetherOrWhileEnabled) {
    TestScene scene(R"([
        {"name": "A", "components": {"SoundEmitter": {"event": "event:/spirit/join"}}},
        {"name": "B", "components": {"SoundEmitter": {"event": "event:/spirit/idle"}}},
        {"name": "List", "components": {"PlayAudioEmitter": {"audios": ["A", "B"]}}},
        {"name": "Switch", "active": false, "components": {"PlayAudioOnEnable": {"sfx_audio": "A"}}}])");
    auto& list = scene.Get<PlayAudioEmitter>("List");
    const auto playing = [&] {
        return std::pair(scene.Get<SoundEmitter>("A").IsPlaying(), scene.Get<SoundEmitter>("B").IsPlaying());
    };
    list.PlayAudio(1);
    list.PlayAudio(2);
    EXPECT_THAT(scene.TakeErrors(), HasSubstr("no sound 2"));
    EXPECT_EQ(playing(), std::pair(false, true));
    list.PlayAllAudio();
    EXPECT_EQ(playing(), std::pair(true, true));
    list.StopAll();
    for (bool active : {true, false}) {
        scene.Object("Switch").SetActive(active);
        EXPECT_EQ(playing(), std::pair(active, false));
    }
}

TEST(SetAudioParameter, RampsFromTheGivenStartAndReplacesARunningRamp) {
    TestScene scene(R"([{"name": "Hum", "components": {"SoundEmitter": {"event": "event:/energy/lamp_hum"},
        "SetAudioParameter": {"sfx": ".", "_onAnimSpeed": 2, "_offAnimSpeed": 0.5}}}])");
    auto& ramp = scene.Get<SetAudioParameter>("Hum");
    const auto level = [&] { return ramp.sfx->Parameter(0); };
    ramp.PlayOff(0.5f);
    EXPECT_EQ(level(), 0.5f);
    // From 0.5 at 0.5 a second, the ramp needs 1 s.
    EXPECT_NEAR(scene.RunUntil([&] { return level() == 0.0f; }), 1.0f, 0.04f);

    ramp.PlayOff(1.0f);
    ramp.PlayOn(0.2f);
    // From 0.2 to 1 at 2 a second takes 0.4 s; a fall still running would hold the level back.
    EXPECT_NEAR(scene.RunUntil([&] { return level() == 1.0f; }), 0.4f, 0.04f);
    scene.Run(0.2f);
    EXPECT_EQ(level(), 1.0f);
}

}  // namespace
