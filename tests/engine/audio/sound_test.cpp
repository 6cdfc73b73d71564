/*
 * Sound recipes are baked into a temporary folder, played through emitters and one-shots in a test
 * scene, and judged by what the mixer puts out. The layers are tones of 200, 500 or 800 Hz, so the
 * level of one pitch tells whether a layer plays and how loudly. SoundTest::Listen runs the scene
 * and captures a short window, which Heard::At measures. Since Listen moves time on, the calls in
 * a test form one timeline, and changing one shifts those after it.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "engine/audio/audio.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_emitter.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_scene.h"
#include "tools/bake_sound/bake_sound.h"

using testing::HasSubstr;

namespace {

constexpr float kFull = 0.1f;  // the RMS of the default level
constexpr float kSilent = 0.001f;

// Each layer is a tone of its own pitch, so that it can be found again in the mix.
constexpr std::string_view kRecipes = R"({
    "defaults": {"stereo": true},
    "beep": {"sound": {"hz": 500, "length": 0.5}},
    "hum": {"loop": 1, "fadeOut": 0.5, "sound": {"hz": 500}},
    "air": {"bus": "ambience", "loop": 1, "sound": {"hz": 800}},
    "near": {"stereo": false, "range": 10, "loop": 1, "sound": {"hz": 500}},
    "step": {"layers": [{"when": {"Surface": 0}, "sound": {"hz": 500, "length": 0.5}},
                        {"when": {"Surface": 1}, "sound": {"hz": 800, "length": 0.5}}]},
    "slide": {"parameters": {"End": 0}, "until": {"End": 1}, "layers": [
        {"loop": 1, "sound": {"hz": 500}}, {"when": {"End": 1}, "sound": {"hz": 800, "length": 0.5}}]},
    "motor": {"parameters": {"Speed": 0}, "pitch": {"Speed": [[0, 1], [1, 1.6]]}, "loop": 1, "sound": {"hz": 500}},
    "song": {"bus": "music", "parameters": {"Lead": 0}, "glide": 0.5, "loop": 4, "layers": [
        {"sound": {"hz": 200}},
        {"gain": {"Lead": [[0, 0], [1, 1]]}, "sound": [{"hz": 500, "length": 2}, {"hz": 800, "at": 2, "length": 2}]}]}
})";

struct Heard {
    /// The RMS of one pitch on one side.
    float At(double hz, size_t side = 0) const {
        double sine = 0;
        double cosine = 0;
        // The two sides alternate, so one side is every second sample. Frame n lies at i = 2n,
        // which turns 2 * pi * hz * n / rate into pi * hz * i / rate. The odd start of side 1 only
        // shifts the phase, which hypot ignores.
        for (size_t i = side; i < samples.size(); i += 2) {
            const double angle = std::numbers::pi * hz * static_cast<double>(i) / Mixer::kCaptureRate;
            sine += samples[i] * std::sin(angle);
            cosine += samples[i] * std::cos(angle);
        }
        // A tone of amplitude A in N samples gives a hypot of A * N / 4, and times sqrt(8) / N
        // that is 0.707 * A, its RMS. A tenth of a second holds 20, 50 and 80 whole cycles of the
        // three pitches, so they do not leak into each other. No samples give 0 / 0, a NaN that
        // fails the comparisons, so an empty capture cannot pass for silence.
        return static_cast<float>(std::hypot(sine, cosine) * std::sqrt(8.0) / static_cast<double>(samples.size()));
    }

    std::vector<float> samples;
};

class SoundTest : public testing::Test {
protected:
    // The scene is optional so that it can be opened last, once the baked files are in its folder.
    SoundTest() {
        folder.Write("recipes/t.json", kRecipes);
        EXPECT_THAT(bake::BakeSound(folder.Path() + "/recipes", folder.Path()).errors, testing::IsEmpty());
        scene.emplace(R"([{"name": "Ear", "components": {"SoundListener": {}}}])",
                      WorldOptions{.assetsDir = folder.Path()});
    }

    static Mixer& GetMixer() { return AudioSystem::Get().GetMixer(); }

    // The emitter lives in the world, so the reference must not be used after another scene is
    // loaded.
    SoundEmitter& Play(const std::string& name) {
        auto& emitter = World::Get().CreateObject(name).Add<SoundEmitter>();
        emitter.SetPath(SoundPath("event:/t/" + name));
        emitter.Play();
        return emitter;
    }

    /// A tenth of a second, once `after` seconds have passed.
    Heard Listen(float after = 0.1f) {
        // What is captured during the wait is taken and dropped, which leaves only the last six
        // frames. A call with the default uses 0.2 seconds in all.
        GetMixer().StartCapture();
        scene->Run(after);
        GetMixer().TakeSamples();
        scene->RunFrames(6);
        return {GetMixer().TakeSamples()};
    }

    TempFolder folder;
    std::optional<TestScene> scene;
};

TEST_F(SoundTest, ASoundLastsItsLengthInRealTimeHeardOrNot) {
    scene->SetTimeScale(0.0f);
    // The unheard round has to come first, as it needs a mixer on which no capture has been
    // started.
    for (bool heard : {false, true}) {
        if (heard) GetMixer().StartCapture();
        SoundEmitter& beep = Play("beep");
        EXPECT_NEAR(scene->RunUntil([&] { return !beep.IsPlaying(); }), 0.55f, 0.04f);
        EXPECT_EQ(GetMixer().TakeSamples().empty(), !heard);
    }
}

TEST_F(SoundTest, VolumeControlsMultiplyAndKeepToTheirBus) {
    Play("hum");
    Play("air");
    EXPECT_NEAR(Listen().At(500), kFull, 0.006f);
    VolumeControl("vca:/Master").SetVolume(0.5f);
    VolumeControl("vca:/SFX").SetVolume(0.4f);
    const Heard heard = Listen();
    // The hum is under both controls, 0.5 * 0.4 = 0.2, and the air only under the master's 0.5.
    EXPECT_NEAR(heard.At(500), 0.2f * kFull, 0.002f);
    EXPECT_NEAR(heard.At(800), 0.5f * kFull, 0.003f);

    VolumeControl("vca:/Voices").SetVolume(0.0f);
    EXPECT_THAT(scene->TakeErrors(), HasSubstr("vca:/Voices"));
}

TEST_F(SoundTest, APausedBusHoldsItsSoundsAndThoseStartedMeanwhile) {
    const SoundBus effects("bus:/Master/Effects");
    SoundEmitter& beep = Play("beep");
    Play("song");
    Listen();
    effects.SetPaused(true);
    Audio::SetGlobalParameter("Surface", 1);
    Audio::PlayOneShot(SoundPath("event:/t/step"));
    // These 2.1 seconds would outlast the beep if the pause did not hold it. The song adds no 500
    // or 800 Hz of its own, because Lead is 0.
    const Heard paused = Listen(2.0f);
    EXPECT_LT(paused.At(500) + paused.At(800), kSilent);
    EXPECT_GT(paused.At(200), kFull / 2);
    EXPECT_TRUE(beep.IsPlaying());

    effects.SetPaused(false);
    // The beep had played 0.2 seconds before the pause, so this hears 0.3 to 0.4 of its 0.5
    // seconds. The last window starts at 0.55, when it is over.
    const Heard resumed = Listen();
    EXPECT_NEAR(resumed.At(500), kFull, 0.006f);
    EXPECT_NEAR(resumed.At(800), kFull, 0.006f);
    EXPECT_LT(Listen(0.15f).At(500), kSilent);
}

TEST_F(SoundTest, StoppingABusFadesItOutUnlessItIsPaused) {
    const SoundBus effects("bus:/Master/Effects");
    SoundEmitter& hum = Play("hum");
    Play("air");
    Listen();
    effects.StopAllEvents();
    EXPECT_FALSE(hum.IsPlaying());
    // IsPlaying is false at once, but the fade lasts 0.5 seconds. This window is 0.1 to 0.2
    // seconds after the stop, the next 0.6 to 0.7.
    EXPECT_NEAR(Listen().At(500), kFull / 2, kFull / 4);
    EXPECT_LT(Listen(0.4f).At(500), kSilent);
    EXPECT_GT(Listen().At(800), kFull / 2);

    hum.Play();
    Listen();
    effects.SetPaused(true);
    effects.StopAllEvents();
    effects.SetPaused(false);
    // So soon after resuming, a fade of 0.5 seconds would still be heard. Silence shows that the
    // paused hum was cut off.
    EXPECT_LT(Listen(0.02f).At(500), kSilent);
}

TEST_F(SoundTest, AGlobalParameterChoosesTheLayerAsItStandsAtTheEndOfTheFrame) {
    Play("step");
    Audio::SetGlobalParameter("Surface", 1);
    scene->RunFrames();
    Audio::SetGlobalParameter("Surface", 0);
    const Heard heard = Listen();
    EXPECT_GT(heard.At(800), kFull / 2);
    EXPECT_LT(heard.At(500), kSilent);
}

TEST_F(SoundTest, AParameterBendsALoopOrLetsItPlayItsEnding) {
    SoundEmitter& motor = Play("motor");
    // The curve ends at Speed 1 with pitch 1.6, and 7 gives no more than that: 500 * 1.6 = 800 Hz.
    motor.SetParameter(0, 7.0f);
    EXPECT_GT(Listen().At(800), kFull / 2);
    // The motor sounds at 800 Hz by now and would upset the checks on the slide's ending.
    motor.Stop();

    SoundEmitter& slide = Play("slide");
    EXPECT_LT(Listen(2.0f).At(800), kSilent);
    slide.SetParameter("End", 1.0f);
    const Heard ending = Listen(0.15f);
    EXPECT_LT(ending.At(500), kSilent);
    EXPECT_GT(ending.At(800), kFull / 2);
    EXPECT_LT(scene->RunUntil([&] { return !slide.IsPlaying(); }), 0.4f);
}

TEST_F(SoundTest, AStreamedLayerGlidesInAtThePlaceTheMusicHasReached) {
    SoundEmitter& song = Play("song");
    scene->Run(6.0f);
    // After 6 seconds a loop of 4 is 2 seconds in. The second layer has reached its 800 Hz tone,
    // but Lead keeps it mute.
    EXPECT_LT(Listen().At(800), kSilent);
    song.SetParameter("Lead", 1.0f);
    // This is 0.2 to 0.3 seconds into a glide of 0.5, so the gain averages a half. A layer started
    // from its own beginning would sound at 500 Hz instead.
    EXPECT_NEAR(Listen(0.2f).At(800), kFull / 2, kFull / 8);
    EXPECT_NEAR(Listen(0.3f).At(800), kFull, 0.006f);

    // The tone below runs through the loop's seam, and would cancel itself if a sample were lost there.
    EXPECT_NEAR(Listen(1.05f).At(200), Listen().At(200), 0.002f);
    EXPECT_NEAR(Listen().At(500), kFull, 0.006f);

    song.SetTimelinePosition(2500);
    EXPECT_NEAR(Listen().At(800), kFull, 0.006f);
    // Positions are in milliseconds: 2500 plus the 200 that Listen took.
    EXPECT_NEAR(song.TimelinePosition(), 2700, 20);
}

TEST_F(SoundTest, MusicComesBackAfterAStallHasDrainedItsStream) {
    Play("song");
    Listen();
    GetMixer().Update(3.0f);
    EXPECT_GT(Listen().At(200), kFull / 2);
}

TEST_F(SoundTest, ASoundWithARangeIsPannedAndFadesWithDistance) {
    SoundEmitter& near = Play("near");
    const Heard middle = Listen();
    EXPECT_NEAR(middle.At(500, 0), middle.At(500, 1), 0.001f);

    near.Object().SetPosition({11.0f, 0.0f});
    EXPECT_LT(Listen().At(500, 1), kSilent);
    // The distance is now 11 - 6 = 5, half the range, and the emitter is to the right of the Ear,
    // on side 1.
    scene->Object("Ear").SetPosition({6.0f, 0.0f});
    const Heard right = Listen();
    EXPECT_GT(right.At(500, 1), 2 * right.At(500, 0));
    EXPECT_LT(right.At(500, 1), 0.7f * middle.At(500, 1));
}

TEST_F(SoundTest, ALoopIsNeverDoubledAndEndsWithItsEmitterWhileOtherSoundsPlayOn) {
    SoundEmitter& air = Play("air");
    Listen();
    air.Play();
    // A second copy of the loop would add to the first and change the level.
    EXPECT_NEAR(Listen().At(800), kFull, 0.006f);

    Play("beep");
    // The empty scene removes both emitters. The air, a loop, has to stop with its own, while the
    // beep may run out by itself.
    scene->Load("[]");
    const Heard heard = Listen(0.15f);
    EXPECT_LT(heard.At(800), kSilent);
    EXPECT_GT(heard.At(500), kFull / 2);
}

TEST_F(SoundTest, AnUnknownEventOrParameterFailsTheLoad) {
    // The second case gives the parameter before the event it belongs to, so the name can be
    // checked only once both are read.
    for (auto [fields, named] : {std::pair{R"("event": "event:/t/bop")", "event:/t/bop"},
                                 {R"("parameters": {"Led": 1}, "event": "event:/t/song")", "Led"}}) {
        EXPECT_FALSE(scene->Load(fmt::format(R"([{{"components": {{"SoundEmitter": {{{}}}}}}}])", fields)));
        EXPECT_THAT(scene->TakeErrors(), HasSubstr(named));
    }
}

TEST_F(SoundTest, ADamagedFileIsNamedOnceAndTheRestPlaysOn) {
    folder.Write("audio/t/beep.0a.ogg", "OggS, but no more");
    SoundEmitter& beep = Play("beep");
    Play("air");
    EXPECT_GT(Listen().At(800), kFull / 2);
    EXPECT_THAT(scene->TakeErrors(), HasSubstr("t/beep.0a.ogg"));
    scene->RunUntil([&] { return !beep.IsPlaying(); });
}

}  // namespace
