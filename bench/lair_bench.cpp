#include <benchmark/benchmark.h>

#include "engine/render/render_system.h"
#include "engine/storage/storage.h"
#include "tests/support/test_scene.h"

namespace {

constexpr int kLairCheckpoint = 15;

/// The view from the lair's checkpoint, some seconds after a respawn. It includes reading the picture back.
void DrawLair(benchmark::State& state, float seconds, std::string_view phase) {
    TestScene scene;
    Preferences().Set("_LoginTimes", 1);
    Preferences().Set("_CurrentLevel", kLairCheckpoint);
    scene.GetWorld().LoadSceneNow("Game");
    scene.Run(seconds);
    if (scene.Read("Lair/Darurur/Creature", "TVCreature.state").AsString() != phase) {
        state.SkipWithError("Darurur is in another phase");
    }
    RenderSystem::Get().Capture();
    for (auto _ : state) benchmark::DoNotOptimize(RenderSystem::Get().Capture());
}

BENCHMARK_CAPTURE(DrawLair, Calm, 5.0f, "MOVING")
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(DrawLair, WindUp, 7.5f, "MOVING")
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(DrawLair, Attack, 9.5f, "ATTACK")
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
