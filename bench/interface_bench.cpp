/*
 * Times two costs of the interface: laying out a line of text, in English and in Chinese, and
 * drawing the game's scene with and without the pause menu over it.
 */
#include <benchmark/benchmark.h>

#include "engine/render/render_system.h"
#include "engine/ui/font_family.h"
#include "engine/ui/text_layout.h"
#include "tests/support/test_scene.h"

namespace {

/// A writer lays its line out again for every character that it reveals.
void LayOutALine(benchmark::State& state, std::string_view line) {
    for (auto _ : state) {
        // Parsing the markup is part of the measured work, as the tag's place in the line shifts
        // with each character.
        const ui::StyledText styled = ui::ParseMarkup(line, FontStyle::Regular);
        benchmark::DoNotOptimize(ui::LayOut(styled, ui::FontFamily::Shipped(), {.box = {700, 200}}));
    }
}

BENCHMARK_CAPTURE(LayOutALine, English,
                  "One more stair, and then one more. <color=#00000000>Can you read me from down there?</color>");
BENCHMARK_CAPTURE(LayOutALine, Chinese, "再上一级，再上一级。<color=#00000000>你在那里看得清我的话吗？</color>");

void DrawTheHeart(benchmark::State& state, bool paused) {
    TestScene scene;
    if (!scene.GetWorld().LoadSceneNow("Game")) return state.SkipWithError("the game cannot be loaded");
    scene.Run(10.0f);
    if (paused) scene.Call("PauseMenu", "PauseController.OpenControls");
    scene.RunFrames();
    // The first picture also pays for art and shaders that are new to the device, so it is taken
    // untimed. The loop then draws the same moment again and again, since no frame runs in it.
    RenderSystem::Get().Capture();
    for (auto _ : state) benchmark::DoNotOptimize(RenderSystem::Get().Capture());
}

BENCHMARK_CAPTURE(DrawTheHeart, Playing, false)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawTheHeart, UnderAMenu, true)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
