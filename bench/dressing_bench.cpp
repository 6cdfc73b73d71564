#include <benchmark/benchmark.h>

#include "engine/render/render_system.h"
#include "engine/scene/files.h"
#include "game/core/rooms/room.h"
#include "game/dressing/terrain_mesh.h"
#include "tests/support/test_scene.h"

namespace {

/// The walled end of the showroom, which is as heavy as a dressed room gets. It includes reading the picture back.
void DrawDressedRoom(benchmark::State& state) {
    TestScene scene(ReadFile(WorldOptions::DefaultContentDir() + "/../tests/play/art/showroom.json").value());
    scene.Get<Room>("Hall/Room").ActivateRoom();
    scene.RunFrames(5);
    RenderSystem::Get().Capture();
    for (auto _ : state) benchmark::DoNotOptimize(RenderSystem::Get().Capture());
}
BENCHMARK(DrawDressedRoom)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

/// Paid in the frame in which a piece first comes into view: here a cliff of forty steps.
void BuildTerrainMesh(benchmark::State& state) {
    TestScene scene;
    const auto theme = Asset<TerrainTheme>::Load("terrain/heart");
    std::vector<Vec2> points{{40, -3}, {0, -3}};
    for (int step = 0; step < 40; ++step) points.insert(points.end(), {{step, step * 0.4f}, {step + 1, step * 0.4f}});
    const Outline cliff(points);
    for (auto _ : state) benchmark::DoNotOptimize(TerrainMesh::Build(*theme, cliff, {}));
}
BENCHMARK(BuildTerrainMesh)->Unit(benchmark::kMillisecond);

}  // namespace
