#include <benchmark/benchmark.h>

#include "engine/render/render_system.h"
#include "engine/storage/storage.h"
#include "tests/support/test_scene.h"

namespace {

constexpr int kLairCheckpoint = 15;
/// Half a second of play: each phase lasts longer.
constexpr int kFramesMeasured = 30;

/// The view from the lair's checkpoint, some seconds after a respawn, frame after frame as it plays on. It includes
/// reading the picture back.
void DrawLair(benchmark::State& state, float seconds, std::string_view phase) {
    TestScene scene;
    Preferences().Set("_LoginTimes", 1);
    Preferences().Set("_CurrentLevel", kLairCheckpoint);
    scene.GetWorld().LoadSceneNow("Game");
    scene.Run(seconds);
    const auto inPhase = [&] { return scene.Read("Lair/Darurur/Creature", "TVCreature.state").AsString() == phase; };
    if (!inPhase()) return state.SkipWithError("Darurur is in another phase");
    RenderSystem::Get().Capture();
    for (auto _ : state) {
        scene.RunFrames();
        benchmark::DoNotOptimize(RenderSystem::Get().Capture());
    }
    if (!inPhase()) state.SkipWithError("Darurur left the phase while it was measured");
}

BENCHMARK_CAPTURE(DrawLair, Calm, 5.0f, "MOVING")
    ->Iterations(kFramesMeasured)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(DrawLair, WindUp, 7.0f, "MOVING")
    ->Iterations(kFramesMeasured)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(DrawLair, Attack, 9.5f, "ATTACK")
    ->Iterations(kFramesMeasured)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
