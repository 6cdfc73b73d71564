/*
 * Bakes a one-second clip into a temporary folder and plays it in a scene, judging the player by
 * captured pixels, mixer samples and the number of endings reported. The fixture bakes first and
 * opens the scene on the same folder afterwards. Load then builds a screen for a named clip and
 * counts its onFinished calls in endings.
 */
#include "engine/video/video_player.h"

#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_scene.h"
#include "tools/bake_video/bake_video.h"

namespace {

class VideoTest : public testing::Test {
protected:
    // In a second, a red square crosses the upper half of a blue frame from left to right.
    VideoTest() {
        folder.Write("in/video/clip.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">
            <g data-sprite="square"><rect x="8" y="8" width="16" height="16" fill="red"/></g></svg>)");
        folder.Write("in/video/clip.json", R"({"size": [128, 64], "seconds": 1, "background": "#0000ff",
            "layers": [{"sprite": "square", "position": [0, 16], "x": [[0, -32], [1, 32]]}],
            "soundtrack": {"stereo": true, "sound": {"length": 0.9}}})");
        EXPECT_THAT(bake::BakeVideo(folder.Path() + "/in", folder.Path()).errors, testing::IsEmpty());
        scene.emplace("[]", WorldOptions{.assetsDir = folder.Path()});
    }

    VideoPlayer& Load(std::string_view clip) {
        scene->Load(fmt::format(R"([{{"components": {{"Canvas": {{}}}}, "children": [
            {{"name": "Screen", "components": {{"VideoPlayer": {{"clip": "{}"}}}}}}]}}])",
                                clip));
        auto& player = scene->Get<VideoPlayer>("Screen");
        player.onFinished.Add(&player, [this] { ++endings; });
        return player;
    }

    /// The clip is 1280 by 640 on the screen, so the square's middle runs along y = 520.
    static bool SquareIsAt(int x) {
        // Red is looked for at x and blue in the lower half of the same column; the margin of 0.1
        // allows for colours that the encoding shifts a little.
        const Picture picture = RenderSystem::Get().Capture();
        return Length(picture.At(x, 520) - Color(1, 0, 0, 1)) < 0.1f &&
               Length(picture.At(x, 200) - Color(0, 0, 1, 1)) < 0.1f;
    }

    TempFolder folder;
    // Optional, because the scene can only be made once the baked clip is in its assets folder.
    std::optional<TestScene> scene;
    int endings = 0;
};

TEST_F(VideoTest, ShowsThePictureOfTheMomentAndReportsEachEnd) {
    VideoPlayer& player = Load("clip");
    scene->Run(0.5f);
    // Unplayed, the clip keeps showing its first frame: x = -32 at ten pixels a unit is 640 - 320
    // = 320.
    EXPECT_TRUE(SquareIsAt(320));
    for (int round : {1, 2}) {
        player.Play();
        scene->Run(0.5f);
        EXPECT_TRUE(SquareIsAt(640));
        EXPECT_NEAR(scene->RunUntil([&] { return !player.IsPlaying(); }), 0.5f, 0.04f);
        // The last picture stays up. The path ends at 640 + 320 = 960, and 940 still lies within
        // the square.
        EXPECT_TRUE(SquareIsAt(940));
        EXPECT_EQ(endings, round);
    }
}

TEST_F(VideoTest, ItsSoundFollowsItsOwnVolumeAloneAndStopsWithIt) {
    Mixer& mixer = AudioSystem::Get().GetMixer();
    const auto peak = [&] {
        scene->Run(0.15f);
        // Drops what was captured while the change settled, so only the next tenth of a second is
        // measured.
        mixer.TakeSamples();
        scene->Run(0.1f);
        const std::vector<float> samples = mixer.TakeSamples();
        return *std::max_element(samples.begin(), samples.end());
    };
    mixer.StartCapture();
    // With the master silent, the clip must still sound.
    VolumeControl("vca:/Master").SetVolume(0.0f);
    VideoPlayer& player = Load("clip");
    player.SetVolume(0.5f);
    player.Play();
    EXPECT_NEAR(peak(), 0.07f, 0.01f);
    player.Stop();
    EXPECT_LT(peak(), 0.001f);
    // Runs past the clip's length: a Stop is not an ending.
    scene->Run(1.0f);
    EXPECT_EQ(endings, 0);
}

TEST_F(VideoTest, AClipThatCannotPlayIsNamedAndEndsAtOnce) {
    const std::string whole = *ReadFile(folder.Path() + "/video/clip.ogv");
    folder.Write("video/cut.ogv", whole.substr(0, whole.size() / 2));
    folder.Write("video/junk.ogv", "not a video");
    folder.Write("video/empty.ogv", "");
    for (const std::string name : {"missing", "cut", "junk", "empty"}) {
        endings = 0;
        VideoPlayer& player = Load(name);
        player.Play();
        scene->RunFrames();
        EXPECT_THAT(scene->TakeErrors(), testing::HasSubstr(name + ".ogv"));
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_EQ(endings, 1);
    }
}

}  // namespace
