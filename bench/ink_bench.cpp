// Run from the project's root. Needs Node, which writes the story and times inkjs on it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "engine/ink/story.h"
#include "engine/scene/files.h"
#include "tests/support/temp_folder.h"

namespace {

void LoadAndPlay(const std::string& json) {
    const auto story = ink::Story::Load(json);
    while (story->CanContinue()) {
        benchmark::DoNotOptimize(story->Continue());
        benchmark::DoNotOptimize(story->CurrentTags());
        if (!story->CurrentChoices().empty()) story->Choose(0);
    }
}

void LoadAndPlayFiveThousandLines(benchmark::State& state) {
    const TempFolder folder;
    const std::string script = fmt::format(
        "tools/story/stories long '{0}/story.json' && tools/story/stories time '{0}/story.json' >'{0}/time'",
        folder.Path());
    if (std::system(script.c_str()) != 0) return state.SkipWithError("the story tools did not run");
    const std::string json = ReadFile(folder.Path() + "/story.json").value();

    // inkjs is given the best of its runs, so the ratio takes the best of ours.
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double, std::milli> best = std::chrono::hours(1);
    for (auto _ : state) {
        const auto start = Clock::now();
        LoadAndPlay(json);
        best = std::min<decltype(best)>(best, Clock::now() - start);
    }
    const double inkjs = std::stod(ReadFile(folder.Path() + "/time").value());
    state.counters["best_ms"] = best.count();
    state.counters["inkjs_best_ms"] = inkjs;
    state.counters["times_as_fast"] = inkjs / best.count();
}

BENCHMARK(LoadAndPlayFiveThousandLines)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
