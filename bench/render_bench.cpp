/*
 * Times the renderer on two scenes written as JSON: a small lit room, which is drawn in full or
 * only turned into draw lists, and a very large tower, whose frames run without a picture being
 * taken. Each benchmark loads its scene into its own World and runs one frame before the timing
 * starts. The file also replaces the program's global operator new, which counts allocations so
 * that the draw list benchmark can report them.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace {

// One count per thread: a difference between two readings covers only what the reading thread
// allocated, whatever other threads do meanwhile.
thread_local int64_t allocations = 0;

// Four parallax layers, 200 sprites and eight lights, two of which cast shadows.
constexpr std::string_view kLitRoom = R"json([
  {"name": "Camera", "components": {"Camera": {"backgroundColor": "#0b0d1c"}, "Volume": {"vignetteIntensity": 0.35}}},
  {"name": "Night", "components": {"Light": {"type": "Global", "color": "#7884c8", "intensity": 0.6}}},
  {"name": "Backdrop", "each": ["far", "middle"], "components": {"SpriteRenderer": {"sortingLayer": "Far",
    "sprite": "heart/backdrop/${item}", "drawMode": "Tiled", "size": [24, 7.5], "material": "unlit"}}},
  {"name": "Near", "components": {"SpriteRenderer": {"sortingLayer": "Background",
    "sprite": "heart/backdrop/near", "drawMode": "Tiled", "size": [24, 9]}}},
  {"name": "Fog", "components": {"SpriteRenderer": {"sortingLayer": "Wall", "color": "#8090c050",
    "sprite": "kit/fog", "drawMode": "Tiled", "size": [24, 8], "tileScale": 2}}},
  {"name": "Pillar", "each": [-3.6, 0.6, 4.4], "position": ["=item", -2.6], "scale": 0.7, "components": {
    "SpriteRenderer": {"sprite": "heart/pillar"}, "ShadowCaster": {"size": [0.6, 3], "offset": [0, 1.5]}}},
  {"name": "Fern", "each": 190, "position": ["=index * 0.057 - 5.4", "=sin(index * 77) * 0.3 - 2.8"], "scale": 0.6,
   "components": {"SpriteRenderer": {"sprite": "heart/fern"}}},
  {"name": "Lantern", "each": [[-1.4, 0.3], [2.6, -0.9]], "position": "=item", "components": {
    "SpriteRenderer": {"sprite": "kit/glow", "material": "additive", "color": "#ffd9a0"},
    "Light": {"color": "#ffb866", "intensity": 1.4, "outerRadius": 5.5, "shadowStrength": 0.9}}},
  {"name": "Candle", "each": 5, "position": ["=index * 2.3 - 4.7", -2.3], "components": {
    "SpriteRenderer": {"sprite": "kit/candles"}, "Light": {"color": "#ff9850", "outerRadius": 1.5, "flicker": 0.2}}},
  {"name": "Moonlight", "position": [-5, 3.2], "components": {
    "Light": {"type": "FreeForm", "color": "#a0c8ff", "points": [[-0.3, 0], [0.5, 0], [3, -6], [1, -6]], "reach": 8},
    "ParticleSystem": {"material": "additive", "prewarm": true, "emissionRate": 20, "shape": "Box", "boxSize": [8, 10],
                       "startLifetime": [4, 7], "startSize": [0.03, 0.08], "wander": 0.2}}}
])json";

// 10,000 renderers, 500 lights and 500 particle systems in 100 rooms.
constexpr std::string_view kTower = R"json([
  {"name": "Camera", "components": {"Camera": {}}},
  {"name": "Room", "each": 100, "position": ["=index * 20", 0], "children": [
    {"name": "Prop", "each": 95, "position": ["=index * 0.2 - 10", 0],
     "components": {"SpriteRenderer": {"sprite": "heart/fern"}}},
    {"name": "Lamp", "each": 5, "position": ["=index * 4 - 10", 1],
     "components": {"Light": {}, "ParticleSystem": {"emissionRate": 30, "wander": 0.2}}}]}
])json";

/// A scene that cannot be loaded stops the benchmark with an error, rather than timing an empty picture.
bool Load(benchmark::State& state, World& world, std::string_view scene) {
    if (!world.LoadSceneNow("Bench", Value::Parse(scene))) {
        // This only marks the run as failed and does not leave the benchmark, so the caller has to
        // return when it gets false.
        state.SkipWithError("the scene cannot be loaded");
        return false;
    }
    // The first frame after a load runs here, outside the timed loops.
    world.Frame();
    return true;
}

/// One frame after another, as in play: the candles flicker and the motes drift. With `panning`, the view slides to
/// and fro as it follows her across the room, so nothing at the back of it stays put. Includes reading the pixels back,
/// which stands in for showing them.
void DrawLitRoom(benchmark::State& state, bool panning) {
    World world;
    if (!Load(state, world, kLitRoom)) return;
    SceneObject& camera = *world.Find("Camera");
    RenderSystem::Get().Capture();
    for (int frame = 0; auto _ : state) {
        // The view swings 0.8 units to either side, and a full swing takes about 314 frames (2π /
        // 0.02). The count goes up before it is used, so the first timed picture has already
        // moved, to x = 0.016.
        if (panning) camera.SetPosition({0.8f * std::sin(0.02f * static_cast<float>(++frame)), 0.0f});
        world.Frame();
        benchmark::DoNotOptimize(RenderSystem::Get().Capture());
    }
}

void BuildLitRoomsDrawLists(benchmark::State& state) {
    World world;
    if (!Load(state, world, kLitRoom)) return;
    // One build goes ahead of the count, so that what only the first one allocates is left out.
    RenderSystem::Get().BuildMainView(Screen::kDefaultSize);
    const int64_t before = allocations;
    // Only the address is handed over, which keeps the result in use without copying the lists.
    for (auto _ : state) benchmark::DoNotOptimize(&RenderSystem::Get().BuildMainView(Screen::kDefaultSize));
    // Taken before the counter is stored, because a new entry in the counters' map allocates too.
    // It is the sum over all iterations, not a figure per build.
    const int64_t made = allocations - before;
    state.counters["allocations"] = static_cast<double>(made);
}

void PanThroughTheTowerHeadless(benchmark::State& state) {
    World world;
    if (!Load(state, world, kTower)) return;
    SceneObject& camera = *world.Find("Camera");
    for (auto _ : state) {
        // The rooms stand 20 units apart, so 100 of them span 2000, where the camera wraps round
        // to the first. At 0.05 a frame it reaches a new room every 400 frames and needs about
        // 40,000 for a full pass.
        camera.SetPosition({Repeat(camera.Position().x + 0.05f, 2000.0f), 0.0f});
        world.Frame();
    }
}

// The work is spread over threads, so processor time is taken for the whole process, while real
// time decides how many iterations run.
BENCHMARK_CAPTURE(DrawLitRoom, Still, false)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawLitRoom, Panning, true)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BuildLitRoomsDrawLists)->Unit(benchmark::kMicrosecond);
BENCHMARK(PanThroughTheTowerHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace

// Replaces the operator for the whole program. Array new ends up here by default and is counted as
// well, but direct calls of malloc and over-aligned allocations are not.
void* operator new(size_t size) {
    ++allocations;
    void* memory = std::malloc(size);
    if (!memory) throw std::bad_alloc();
    return memory;
}

// Memory from the operator above comes from malloc, so both forms of delete have to hand it to
// free.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
