/*
 * Takes one picture per checkpoint by driving a Playthrough. main gets the ids from FlagIds, keeps
 * those asked for, and has Photograph start the game at each one, let it settle, render and save a
 * PNG. A CheckFailed ends the run with exit code 1, and pictures already saved stay.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/render/camera.h"
#include "game/core/save/flag_behavior.h"
#include "game/core/save/flag_camera.h"
#include "game/core/save/flags_pool.h"
#include "tools/play/openings.h"
#include "tools/play/playthrough.h"
#include "tools/play/words.h"

namespace {

constexpr glm::ivec2 kSize{576, 324};
constexpr float kSettleTime = 3.0f;  // seconds for her rebirth to end and the lamps to kindle

std::vector<int> FlagIds(Playthrough& game) {
    game.Start([](Playthrough& started) { OpenScene(started, "Game"); });
    std::vector<int> ids;
    // Copies out plain ids rather than the flags, as Photograph calls Start again and looks each
    // flag up afresh.
    for (const Ref<FlagBehavior>& flag : FlagsPool::instance->GetFlagList()) ids.push_back(flag->flagID);
    return ids;
}

/// Through a camera of its own, which sees nothing of the interface.
void Photograph(Playthrough& game, int id, const std::string& file) {
    game.Start([id](Playthrough& started) { OpenAtFlag(started, id); });
    game.RunFrames(FramesIn(kSettleTime));

    const Camera& view = *Camera::Main();
    const auto* framing = FlagsPool::instance->GetFlag(id)->Get<FlagCamera>();
    Camera& camera = view.Object().Add<Camera>([&](Camera& added) {
        // The smaller size wins: a main camera of 5 with a framing of 4 gives 4, and with a
        // framing of 7 stays 5. Without a FlagCamera, infinity leaves the main camera's size.
        added.orthographicSize = std::min(view.orthographicSize, framing ? framing->OrthographicSize : kInfinity);
        added.cullingMask = view.cullingMask;
        added.targetTexture = std::make_shared<RenderTexture>(kSize.x, kSize.y);
    });
    camera.Render();
    if (!camera.targetTexture->ReadPixels().SavePng(file)) throw CheckFailed("cannot write " + file);
}

}  // namespace

int main(int argc, char** argv) {
    PlayOptions options;
    std::vector<int> ids;
    CLI::App app("Photographs the checkpoints for the load screen, into content/art/thumbnails.", "corvane-thumbnails");
    app.add_option("ID", ids, "The checkpoints; by default, all of them");
    app.add_option("--content", options.world.contentDir, "The content folder")->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    try {
        Playthrough game(options, std::cout);
        for (const int id : FlagIds(game)) {
            // With no ids given, every checkpoint passes. Otherwise the pictures follow the order
            // of the flag list, not of the command line.
            if (!ids.empty() && std::ranges::find(ids, id) == ids.end()) continue;
            const std::string file = fmt::format("{}/art/thumbnails/{}.png", options.world.contentDir, id);
            Photograph(game, id, file);
            // Comes after the save, so a printed path is a file that was written.
            game.Print(file);
        }
    } catch (const CheckFailed& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
    return 0;
}
