/*
 * Renders short recipes and measures the samples for pitch, level and timing, then bakes recipe
 * files in a temporary folder to check what is remade and how mistakes are reported. The last test
 * decodes the sounds in the default assets folder and holds each take to limits on its loudness
 * and on clicks at its ends.
 */
#include "tools/bake_sound/bake_sound.h"

#include <gmock/gmock.h>

#include "engine/audio/ogg_reader.h"
#include "engine/audio/sound_event.h"
#include "engine/scene/world_options.h"
#include "tests/support/temp_folder.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

sound::Samples Render(std::string_view clip) { return sound::RenderClip(sound::ReadClip(Value::Parse(clip)))[0]; }

/// From the rising zero crossings in a fifth of a second.
double PitchAt(const sound::Samples& samples, double seconds) {
    std::vector<double> crossings;
    for (size_t i = sound::FrameAt(seconds); i < sound::FrameAt(seconds + 0.2); ++i) {
        // A straight line between the two samples places the crossing: from -0.1 to 0.3 adds 0.25.
        // This reads samples[i - 1], so the window must start after frame 0.
        const float before = samples[i - 1];
        if (before < 0 && samples[i] >= 0) crossings.push_back(static_cast<double>(i) + before / (before - samples[i]));
    }
    // A number of crossings bounds one period fewer, so the window must hold at least two.
    return sound::kSampleRate * static_cast<double>(crossings.size() - 1) / (crossings.back() - crossings.front());
}

TEST(Synthesiser, EveryPitchedWaveIsInTuneAndOnTime) {
    // At tempo 120 a beat lasts 0.5 s: a rest, then the chord for two beats, its arpeggio changing
    // note each beat. The digits count chord notes from 0 and go on an octave higher, so 2 is A4
    // at 440 Hz from 0.5 s, and 1 is C#5 at 554.37 Hz from 1 s.
    for (const char* wave : {"sine", "triangle", "saw", "square", "pluck", "bell"}) {
        const sound::Samples samples = Render(fmt::format(
            R"({{"tempo": 120, "sound": [{{"wave": "{}", "lowpass": 700, "notes": "r:1 A3+C#5:2", "arpeggio": "21",
                "step": 1}}]}})",
            wave));
        EXPECT_EQ(sound::Peak(std::span(samples).first(sound::FrameAt(0.49))), 0.0f) << wave;
        EXPECT_NEAR(PitchAt(samples, 0.6), 440.0, 0.6) << wave;
        EXPECT_NEAR(PitchAt(samples, 1.1), 554.37, 0.8) << wave;
    }
}

TEST(Synthesiser, ADroneKeepsItsLevelThroughTheSeamWhateverItsPitch) {
    // Left as written, this one would come round exactly out of phase.
    const sound::Samples samples = Render(R"({"loop": 1, "sound": [{"hz": 300.5}]})");
    ASSERT_EQ(samples.size(), sound::FrameAt(1));
    // A seam joined out of phase would show as a window with a lower peak. subspan needs 800
    // frames left each time, so the length must be a multiple of 800.
    for (size_t start = 0; start < samples.size(); start += 800) {
        EXPECT_NEAR(sound::Peak(std::span(samples).subspan(start, 800)), sound::Peak(samples), 0.003f) << start;
    }
}

TEST(BakeSound, RemakesOnlyWhatARecipeOrItsInstrumentChanges) {
    const TempFolder folder;
    const auto bake = [&] { return bake::BakeSound(folder.Path() + "/in", folder.Path()).made; };
    folder.Write("in/palette.json", R"({"instruments": {"ping": {"decay": 0.1}}})");
    folder.Write("in/a.json", R"({"x": {"sound": {"use": "ping"}}, "y": {"takes": 2, "sound": {"length": 0.1}}})");
    // One sound for x and one for each of the two takes of y.
    EXPECT_EQ(bake(), 3);
    EXPECT_EQ(bake(), 0);
    folder.Write("in/palette.json", R"({"instruments": {"ping": {"decay": 0.2}}})");
    EXPECT_EQ(bake(), 1);
    folder.Write("in/a.json", R"({"x": {"range": 5, "sound": {"use": "ping"}}})");
    // The range does not alter the samples, so nothing is rendered again, yet y has left the
    // recipe and its files must go.
    EXPECT_EQ(bake(), 0);
    EXPECT_THAT(bake::FindFiles(folder.Path(), {".ogg"}), ElementsAre("audio/a/x.0a.ogg"));
}

TEST(BakeSound, AMistakeIsReportedWithItsFileAndEvent) {
    const std::pair<const char*, const char*> mistakes[] = {
        {R"("sound": {"use": "kazoo"})", "kazoo"},
        {R"("sound": {"decey": 1})", "decey"},
        {R"("lop": 1, "sound": {"decay": 1})", "lop"},
        {R"("bus": "drums", "sound": {"decay": 1})", "drums"},
        {R"("sound": {"notes": "D4 H4"})", "H4"},
        {R"("sound": {"notes": "$round"})", "contains itself"},
        {R"("loop": 4, "sound": {"notes": "D4:3"})", "does not fit"},
        {R"("sound": {"hz": 440})", "needs a length"},
    };
    // Each recipe becomes the body of the event "oops". The phrase "round" contains itself in all
    // the cases but may raise an error only where notes use it, since one error a case is allowed.
    for (const auto& [recipe, named] : mistakes) {
        const TempFolder folder;
        folder.Write("in/a.json", fmt::format(R"({{"phrases": {{"round": "D4 $round"}}, "oops": {{{}}}}})", recipe));
        EXPECT_THAT(bake::BakeSound(folder.Path() + "/in", folder.Path()).errors,
                    ElementsAre(AllOf(HasSubstr("a.json: oops"), HasSubstr(named))));
    }
}

/// The first channel.
sound::Samples Decode(const std::string& file) {
    const auto reader = audio::OggReader::Open(file);
    if (!reader) throw std::runtime_error(file + " cannot be read");
    const auto channels = static_cast<size_t>(reader->Channels());
    std::vector<int16_t> interleaved(reader->Frames() * channels);
    reader->Read(interleaved);
    sound::Samples samples;
    for (size_t i = 0; i < interleaved.size(); i += channels) samples.push_back(interleaved[i] / 32768.0f);
    return samples;
}

/// How far the sound jumps where it ends or repeats, beyond what it does on either side.
float ClickAtEnds(const sound::Samples& samples, bool loops) {
    // A sound that does not loop comes out of silence and returns to it, so its first and last
    // samples are themselves the jumps.
    if (!loops) return std::max(std::abs(samples.front()), std::abs(samples.back()));
    float ordinary = 0;
    // Finds the steepest step near either end, for which there must be at least 200 samples.
    for (size_t i = 1; i < 200; ++i) {
        const size_t mirrored = samples.size() - i;
        ordinary = std::max(
            {ordinary, std::abs(samples[i] - samples[i - 1]), std::abs(samples[mirrored] - samples[mirrored - 1])});
    }
    // Not above 0 while the step across the seam is at most a quarter larger than those nearby: a
    // jump of 0.02 beside steps of 0.03 gives 0.02 - 0.0375 = -0.0175.
    return std::abs(samples.front() - samples.back()) - 1.25f * ordinary;
}

TEST(SoundLibrary, NothingIsSilentOrClipsOrClicks) {
    constexpr float kInaudibleStep = 0.001f;
    const std::string folder = WorldOptions::DefaultAssetsDir() + "/audio";
    const Value events = Value::Parse(bake::ReadFile(folder + "/events.json"));
    // An empty list would let the loops below pass without checking a sound.
    ASSERT_FALSE(events.AsObject().empty());
    for (const auto& [path, description] : events.AsObject()) {
        for (const SoundLayer& layer : SoundEvent::Read(description, folder).layers) {
            for (const SoundClip& take : layer.takes) {
                const sound::Samples samples = Decode(take.file);
                const float peak = sound::Peak(samples);
                EXPECT_GT(peak, 0.005f) << take.file;
                EXPECT_LT(peak, 0.9f) << take.file;
                EXPECT_LT(ClickAtEnds(samples, layer.loops), layer.loops ? kInaudibleStep : 0.15f * peak) << take.file;
            }
        }
    }
}

}  // namespace
