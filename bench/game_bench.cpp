// Plays the whole walkthrough on the shipped content, and prints what its frames cost.
//     game_bench [SCRIPT]

#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <iostream>
#include <sstream>

#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "game/core/framework/level_editor.h"
#include "game/core/rooms/room.h"
#include "game/core/streaming/sprite_manager.h"
#include "tools/play/play.h"

namespace {

constexpr int kFramesBetweenPictures = 90;

double WallMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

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

double PeakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

struct Measurements {
    bool takePictures = false;
    double frameStart = 0.0;
    std::vector<double> frames;
    std::vector<double> streamingFrames;
    std::map<std::string, std::vector<double>> picturesByRoom;
    std::vector<double> firstDrawExtras;
} measured;

class FrameOpening : public System {
    void BeginFrame() override { measured.frameStart = WallMilliseconds(); }
};

class FrameClosing : public System {
    void EndFrame() override {
        const double cost = WallMilliseconds() - measured.frameStart;
        const bool wasReady = std::exchange(_ready, LevelEditor::instance && LevelEditor::instance->IsPlayerReady());
        if (!wasReady || !_ready) return;

        if (!measured.takePictures) {
            measured.frames.push_back(cost);
            if (Corvane::AssetManagement::SpriteManager::Instance()->IsLoadingAssets())
                measured.streamingFrames.push_back(cost);
        } else if (Time::Frame() % kFramesBetweenPictures == 0) {
            TakePicture();
        }
    }

    /// The first of two like pictures also pays for the textures and shaders that are new to the device.
    static void TakePicture() {
        const auto draw = [] { RenderSystem::Get().Capture(); };
        const double first = Timed(WallMilliseconds, draw);
        double cpu = 0.0;
        const double second = Timed(WallMilliseconds, [&] { cpu = Timed(CpuMilliseconds, draw); });
        if (!measured.picturesByRoom.empty()) measured.firstDrawExtras.push_back(first - second);
        for (const Room* room : World::Get().FindAll<Room>()) {
            if (room->InRoom()) measured.picturesByRoom[room->RoomName()].push_back(cpu);
        }
    }

    bool _ready = false;
};

REGISTER_SYSTEM(FrameOpening, SystemOrder::Platform);
REGISTER_SYSTEM(FrameClosing, SystemOrder::Game);

void Report(std::string_view what, double value, std::string_view unit, std::string_view mark) {
    fmt::print("{:<58}{:9.2f} {:<4} {}\n", what, value, unit, mark);
}

void MeasureReloads() {
    World world;
    std::vector<double> reloads;
    double memoryAfterFive = 0.0;
    for (int reload = 0; reload <= 200; ++reload) {
        reloads.push_back(Timed(WallMilliseconds, [&] {
            world.LoadSceneNow("Game");
            world.Frame();
        }));
        for (int frame = 0; frame < 60; ++frame) world.Frame();
        if (reload == 5) memoryAfterFive = PeakMemoryMiB();
    }
    Report("First load of \"Game\"", reloads.front(), "ms", "");
    Report("Reload of \"Game\", median", Percentile(reloads, 0.5), "ms", "at most 100");
    Report("Memory after 200 reloads, above that after 5", 100.0 * (PeakMemoryMiB() / memoryAfterFive - 1.0), "%",
           "at most 5");
}

void MeasureFirstFrame() {
    std::optional<World> world;
    const double launch = Timed(WallMilliseconds, [&] {
        world.emplace();
        world->LoadSceneNow(Content::Get().Project().firstScene);
        world->Frame();
        RenderSystem::Get().Capture();
    });
    Report("Launch to first frame, offscreen", launch, "ms", "at most 500");
}

void ReportPictures() {
    std::multimap<double, std::string, std::greater<>> roomsByCost;
    std::vector<double> all;
    for (const auto& [room, pictures] : measured.picturesByRoom) {
        roomsByCost.emplace(Percentile(pictures, 0.5), room);
        all.insert(all.end(), pictures.begin(), pictures.end());
    }
    Report("Drawn frame, CPU with read-back, median", Percentile(all, 0.5), "ms", "");
    int shown = 0;
    for (const auto& [cost, room] : roomsByCost) {
        if (++shown <= 8) Report(fmt::format("  in {}", room), cost, "ms", "at most 60");
    }
    Report("Longest wait for new textures and shaders", Percentile(measured.firstDrawExtras, 1.0), "ms", "at most 4");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string script =
        argc > 1 ? argv[1] : WorldOptions::DefaultContentDir() + "/../tests/play/walkthrough/all.play";
    std::ostringstream printed;

    MeasureReloads();
    MeasureFirstFrame();

    measured = {};
    if (Play({script}, printed, std::cerr) != 0) return 1;
    Report("Headless frame, median", Percentile(measured.frames, 0.5), "ms", "at most 0.5");
    Report("Headless frame, 99th percentile", Percentile(measured.frames, 0.99), "ms", "at most 2");
    Report("Longest headless frame while a room streams in", Percentile(measured.streamingFrames, 1.0), "ms",
           "at most 4");

    measured = {.takePictures = true};
    if (Play({script}, printed, std::cerr) != 0) return 1;
    ReportPictures();
    Report("Peak memory", PeakMemoryMiB(), "MiB", "at most 300");
    return 0;
}
