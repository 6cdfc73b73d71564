/*
 * Times a scene's frames while sprites and skeletons animate, with a scene of one bare object as
 * the baseline.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "tests/support/test_scene.h"

namespace {

void RunFrames(benchmark::State& state, int count, std::string_view components) {
    TestScene scene(fmt::format(R"([{{"name": "Thing", "each": {}, "components": {}}}])", count, components));
    // Two seconds pass untimed, so loading and starting stay out of the figures.
    scene.Run(2.0f);
    for (auto _ : state) scene.RunFrames();
}

BENCHMARK_CAPTURE(RunFrames, Nothing, 1, "{}");
// Nothing sets On, so every animator stays in Off and goes on checking its way out.
BENCHMARK_CAPTURE(RunFrames, FiveHundredIdleAnimators, 500, R"({"Animator": {"controller": {"parameters": {"On": false},
    "states": {"Off": {"tracks": {"rotation": [9, 0]}, "to": [{"state": "On", "when": "On"}]}, "On": {}}}}})");
BENCHMARK_CAPTURE(RunFrames, FiveHundredLoopingAnimators, 500,
                  R"({"Animator": {"controller": {"states": {"Sway": {"loop": true, "waves": {"rotation": 5}}}}}})");
BENCHMARK_CAPTURE(RunFrames, VessaJogging, 1,
                  R"({"MeshRenderer": {}, "SkeletonAnimation": {"skeleton": "vessa", "animation": "jogging"}})");

}  // namespace
