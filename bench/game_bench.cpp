// Plays the shipped game from the title to the credits, and prints what it costs against the marks it must meet.
//     game_bench [SCRIPT]      plays that script instead of the whole game
// It exits 1 if a script fails. A mark that is missed is printed as such, and is no failure.

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "game/core/framework/level_editor.h"
#include "game/core/rooms/room.h"
#include "game/core/streaming/sprite_manager.h"
#include "tools/play/playthrough.h"
#include "tools/play/script.h"

namespace {

constexpr int kFramesBetweenPictures = 90;
/// A window draws every frame: so does the benchmark while a room streams in, and for this long after.
constexpr int kFramesDrawnAfterStreaming = 30;
constexpr int kReloads = 200;
constexpr int kLaunches = 5;

using Clock = std::chrono::steady_clock;

double WallMilliseconds() { return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count(); }

/// Over all threads.
double CpuMilliseconds() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

template <class Work>
double Timed(double (*clock)(), const Work& work) {
    const double start = clock();
    work();
    return clock() - start;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

/// The frame's own work, and what drawing it cost beyond drawing the same picture again.
struct Stall {
    double milliseconds = 0.0;
    std::string where;
    /// What it was made of.
    std::string parts;
};

std::vector<double> Milliseconds(const std::vector<Stall>& stalls) {
    std::vector<double> milliseconds;
    for (const Stall& stall : stalls) milliseconds.push_back(stall.milliseconds);
    return milliseconds;
}

double MemoryMiB() {
    std::ifstream statm("/proc/self/statm");
    double size = 0.0;
    double resident = 0.0;
    statm >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double PeakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

struct Row {
    std::string what;
    std::optional<double> value;  // none: measured by hand
    std::string unit;
    std::optional<double> limit;  // none: shown for reference
};

std::vector<Row> table;
std::vector<std::string> details;

void Add(std::string what, double value, std::string unit, std::optional<double> limit) {
    table.push_back({std::move(what), value, std::move(unit), limit});
}

void PrintTable() {
    fmt::print("{:<72}{:>12}  {:<14}{}\n", "", "figure", "mark", "met");
    for (const Row& row : table) {
        const std::string figure = row.value ? fmt::format("{:.2f} {}", *row.value, row.unit) : "by hand";
        const std::string mark = row.limit ? fmt::format("{} {}", *row.limit, row.unit) : "";
        const char* met = !row.value || !row.limit ? "" : *row.value <= *row.limit ? "yes" : "NO";
        fmt::print("{:<72}{:>12}  {:<14}{}\n", row.what, figure, mark, met);
    }
    for (const std::string& line : details) fmt::print("{}\n", line);
}

// ---- Frames of a playthrough, timed by two systems that bracket the frame

struct Measurements {
    bool drawn = false;
    double frameStart = 0.0;
    std::vector<double> frames;
    std::vector<double> streamingFrames;
    std::map<std::string, std::vector<double>> picturesByRoom;
    std::vector<Stall> streamingStalls;
    std::vector<Stall> laterStalls;
    std::string script;
    /// Where the resident set last grew to its highest.
    double peakMiB = 0.0;
    std::string peakPlace;
} measured;

class FrameOpening : public System {
    void BeginFrame() override { measured.frameStart = WallMilliseconds(); }
};

class FrameClosing : public System {
    void EndFrame() override {
        const double cost = WallMilliseconds() - measured.frameStart;
        if (measured.drawn) NotePeak();
        const bool inGame = World::Get().SceneName() == "Game" && LevelEditor::instance;
        const bool wasReady = std::exchange(_ready, inGame && LevelEditor::instance->IsPlayerReady());
        if (!wasReady || !_ready) {
            // Behind the cover over a level's start, or over the way back to a checkpoint, a window goes on drawing the
            // level, and there pays for what is new in it. So does the benchmark, without measuring.
            if (measured.drawn && inGame) RenderSystem::Get().Capture();
            return;
        }
        const auto sprites = Corvane::AssetManagement::SpriteManager::Instance();
        const bool streaming = sprites && sprites->IsLoadingAssets();

        if (!measured.drawn) {
            measured.frames.push_back(cost);
            if (streaming) measured.streamingFrames.push_back(cost);
            return;
        }
        _framesSinceStreaming = streaming ? 0 : _framesSinceStreaming + 1;
        const bool nearStreaming = _framesSinceStreaming <= kFramesDrawnAfterStreaming;
        if (nearStreaming || Time::Frame() % kFramesBetweenPictures == 0) TakePicture(cost, nearStreaming);
    }

    static void NotePeak() {
        const double peak = PeakMemoryMiB();
        if (peak <= measured.peakMiB) return;
        measured.peakMiB = peak;
        std::string rooms;
        for (const Room* room : World::Get().FindAll<Room>()) {
            if (room->InRoom()) rooms += (rooms.empty() ? "" : ", ") + room->RoomName();
        }
        measured.peakPlace = fmt::format("{:.1f} s into {}, in {}{}", Time::RealNow(), measured.script,
                                         World::Get().SceneName(), rooms.empty() ? "" : " (" + rooms + ")");
    }

    /// The first of two like pictures also pays for the art and the shaders that are new to the device.
    void TakePicture(double frameCost, bool nearStreaming) {
        const auto draw = [] { RenderSystem::Get().Capture(); };
        const double first = Timed(WallMilliseconds, draw);
        double cpu = 0.0;
        const double second = Timed(WallMilliseconds, [&] { cpu = Timed(CpuMilliseconds, draw); });
        // The first picture after a start pays for the scene's load.
        if (_pictures++ > 0) {
            (nearStreaming ? measured.streamingStalls : measured.laterStalls)
                .push_back({.milliseconds = frameCost + std::max(first - second, 0.0),
                            .where = fmt::format("{:.1f} s into {}", Time::RealNow(), measured.script),
                            .parts = fmt::format("{:.2f} ms of the frame's own work, {:.2f} ms to draw and {:.2f} ms "
                                                 "to draw again",
                                                 frameCost, first, second)});
        }
        for (const Room* room : World::Get().FindAll<Room>()) {
            if (room->InRoom()) measured.picturesByRoom[room->RoomName()].push_back(cpu);
        }
    }

    bool _ready = false;
    int _pictures = 0;
    int _framesSinceStreaming = kFramesDrawnAfterStreaming + 1;
};

REGISTER_SYSTEM(FrameOpening, SystemOrder::Platform);
REGISTER_SYSTEM(FrameClosing, SystemOrder::Game);

/// From the title to the credits. Until one script does it all, the pieces that do it in turn.
std::vector<std::string> WholeGame() {
    const std::string tests = WorldOptions::DefaultContentDir() + "/../tests/play/";
    if (std::filesystem::exists(tests + "walkthrough/all.play")) return {tests + "walkthrough/all.play"};
    std::vector<std::string> scripts{tests + "flow/title.play"};
    for (const char* level : {"heart", "dungeon", "temple", "factory", "astral", "rite"}) {
        scripts.push_back(fmt::format("{}walkthrough/{}.play", tests, level));
    }
    scripts.push_back(tests + "flow/ending.play");
    return scripts;
}

bool Play(const std::vector<std::string>& scripts, bool readsAhead) {
    std::ostringstream printed;
    for (const std::string& path : scripts) {
        PlayOptions options;
        options.world.readsAhead = readsAhead;
        Playthrough playthrough(options, printed);
        measured.script = std::filesystem::path(path).filename().string();
        // The places are views into the script, which the failure below still names.
        std::optional<Script> script;
        std::string_view place = path;
        try {
            script = LoadScript(path);
            for (const ScriptLine& line : script->lines) {
                place = line.place;
                line.command(playthrough);
                playthrough.CheckLog();
            }
            playthrough.End();
            if (readsAhead) {
                details.push_back(fmt::format("After {}: {:.0f} MiB resident, {:.0f} MiB at most so far",
                                              std::filesystem::path(path).filename().string(), MemoryMiB(),
                                              PeakMemoryMiB()));
            }
        } catch (const std::exception& error) {
            std::cerr << fmt::format("FAILED {}\n  {}\n", place, error.what());
            return false;
        }
    }
    return true;
}

// ---- The rows

/// In a process of its own, which prints the milliseconds from `launched` to the end of its first picture.
int FirstFrame(const char* launched) {
    World world;
    world.LoadSceneNow(world.GetContent().Project().firstScene);
    world.Frame();
    RenderSystem::Get().Capture();
    const auto since = Clock::now().time_since_epoch() - std::chrono::nanoseconds(std::stoll(launched));
    fmt::print("{}\n", std::chrono::duration<double, std::milli>(since).count());
    return 0;
}

void MeasureLaunches() {
    std::vector<double> launches;
    for (int launch = 0; launch < kLaunches; ++launch) {
        const auto now = std::chrono::nanoseconds(Clock::now().time_since_epoch()).count();
        const std::string command =
            fmt::format("'{}' --first-frame {}", std::filesystem::read_symlink("/proc/self/exe").string(), now);
        FILE* child = popen(command.c_str(), "r");
        std::array<char, 64> line{};
        if (child && std::fgets(line.data(), line.size(), child)) launches.push_back(std::atof(line.data()));
        if (child) pclose(child);
    }
    Add("Launch to first frame (offscreen, median of 5)", Percentile(launches, 0.5), "ms", 500);
}

/// A few long stalls of one kind tell more than the longest alone, such as whether it stands apart.
void AddLongestStalls(std::string_view kind, std::vector<Stall> stalls) {
    constexpr size_t kLongest = 10;
    const auto end = stalls.begin() + static_cast<ptrdiff_t>(std::min(kLongest, stalls.size()));
    std::partial_sort(stalls.begin(), end, stalls.end(),
                      [](const Stall& a, const Stall& b) { return a.milliseconds > b.milliseconds; });
    std::string line = fmt::format("The longest stalls {}:", kind);
    for (auto stall = stalls.begin(); stall != end; ++stall) {
        line +=
            fmt::format("{} {:.2f} ms at {}", stall == stalls.begin() ? "" : ";", stall->milliseconds, stall->where);
    }
    details.push_back(line);
}

void MeasureDrawn(const std::vector<std::string>& scripts) {
    measured = {.drawn = true};
    if (!Play(scripts, /*readsAhead=*/true)) std::exit(1);

    std::multimap<double, std::string, std::greater<>> roomsByCost;
    for (const auto& [room, pictures] : measured.picturesByRoom) roomsByCost.emplace(Percentile(pictures, 0.5), room);
    Add(fmt::format("Drawn frame, 1280x720, CPU of all threads, worst room ({})",
                    roomsByCost.empty() ? "" : roomsByCost.begin()->second),
        roomsByCost.empty() ? 0.0 : roomsByCost.begin()->first, "ms", 60);
    const std::vector<double> stalls = Milliseconds(measured.streamingStalls);
    Add("Longest main-thread stall while a room streams in", Percentile(stalls, 1.0), "ms", 4);
    Add("Peak memory, title to credits", PeakMemoryMiB(), "MiB", 300);
    details.push_back(fmt::format("The peak of memory was reached {}", measured.peakPlace));

    details.push_back("Drawn frames, median of each room, the costliest first:");
    std::string line;
    for (const auto& [cost, room] : roomsByCost) {
        line += fmt::format("  {} {:.1f}", room, cost);
        if (line.size() > 100) details.push_back(std::exchange(line, {}));
    }
    if (!line.empty()) details.push_back(line);
    const auto longest = std::ranges::max_element(measured.streamingStalls, {}, &Stall::milliseconds);
    details.push_back(
        fmt::format("Stalls near streaming, {} frames: median {:.2f} ms, 90th percentile {:.2f} ms, 99th {:.2f} ms. "
                    "The longest: {}",
                    stalls.size(), Percentile(stalls, 0.5), Percentile(stalls, 0.9), Percentile(stalls, 0.99),
                    longest == measured.streamingStalls.end() ? "" : longest->parts + ", " + longest->where));
    details.push_back(
        fmt::format("Longest stall far from streaming, where up to {} frames' new art is drawn at once: "
                    "{:.2f} ms",
                    kFramesBetweenPictures, Percentile(Milliseconds(measured.laterStalls), 1.0)));
    AddLongestStalls("near streaming", measured.streamingStalls);
    AddLongestStalls("far from streaming", measured.laterStalls);
}

void MeasureHeadless(const std::vector<std::string>& scripts) {
    measured = {};
    if (!Play(scripts, /*readsAhead=*/false)) std::exit(1);
    Add("Headless frame of \"Game\", median over the walkthrough", Percentile(measured.frames, 0.5), "ms", 0.5);
    Add("Headless frame of \"Game\", 99th percentile, loads aside", Percentile(measured.frames, 0.99), "ms", 2);
    details.push_back(fmt::format("Headless frames: {}; the longest while a room streams in: {:.2f} ms",
                                  measured.frames.size(), Percentile(measured.streamingFrames, 1.0)));
}

void MeasureReloads() {
    World world;
    std::vector<double> reloads;
    double memoryAfterFive = 0.0;
    for (int reload = 0; reload <= kReloads; ++reload) {
        reloads.push_back(Timed(WallMilliseconds, [&] {
            world.LoadSceneNow("Game");
            world.Frame();
        }));
        for (int frame = 0; frame < 60; ++frame) world.Frame();
        if (reload == 5) memoryAfterFive = MemoryMiB();
    }
    // Game code's waking is in it too, so the engine's share is less.
    Add("Reload of \"Game\", median, engine's share and game code's", Percentile(reloads, 0.5), "ms", 100);
    Add("Memory after 200 reloads, above that after 5", 100.0 * (MemoryMiB() / memoryAfterFive - 1.0), "%", 5);
    details.push_back(fmt::format("First load of \"Game\": {:.2f} ms", reloads.front()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--first-frame") return FirstFrame(argv[2]);
    const std::vector<std::string> scripts = argc > 1 ? std::vector<std::string>{argv[1]} : WholeGame();

    MeasureLaunches();
    MeasureDrawn(scripts);
    MeasureHeadless(scripts);
    MeasureReloads();
    table.push_back({"./run.sh from a fresh clone, packages aside (10 minutes)", {}, "", {}});
    table.push_back({"CI (30 minutes)", {}, "", {}});
    PrintTable();
    return 0;
}
