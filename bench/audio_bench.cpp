#include <benchmark/benchmark.h>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_bank.h"
#include "engine/scene/time.h"
#include "engine/scene/world_options.h"

namespace {

/// A frame of a busy room: the largest piece of music, an ambience and twenty loops. With an argument of 1 it is
/// decoded and mixed too, of which a windowed game leaves the mixing to the device's thread.
void SoundFrame(benchmark::State& state) {
    const SoundBank bank(WorldOptions::DefaultAssetsDir() + "/audio");
    Mixer mixer;
    if (state.range(0) == 1) mixer.StartCapture();
    mixer.Start(bank.Find("event:/music/dungeon"), {});
    mixer.Start(bank.Find("event:/ambience/dungeon"), {});
    for (int i = 0; i < 20; ++i) mixer.Start(bank.Find("event:/energy/lamp_hum"), {});
    for (auto _ : state) {
        mixer.Update(Time::kFixedStep);
        benchmark::DoNotOptimize(mixer.TakeSamples());
    }
}
BENCHMARK(SoundFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void ReadSoundBank(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SoundBank(WorldOptions::DefaultAssetsDir() + "/audio"));
}
BENCHMARK(ReadSoundBank)->Unit(benchmark::kMillisecond);

}  // namespace
