/*
 * Reads the command line, opens the window, loads the project's first scene and runs frames until
 * the world asks to quit. The options come first because the World is constructed from them.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

#include "engine/platform/application.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"

int main(int argc, char** argv) {
    WorldOptions options{.saveDir = Application::DefaultSaveDir(), .seed = std::random_device()(), .windowed = true};
    CLI::App app("Corvane: Vessa climbs the tower. F11 switches to full screen and back.", "corvane");
    app.add_option("--save-dir", options.saveDir, "Where progress and settings are kept")->capture_default_str();
    app.add_option("--content", options.contentDir, "The content folder")->check(CLI::ExistingDirectory);
    app.set_version_flag("--version", fmt::format("corvane {}", Application::Version()));
    // On `--help`, `--version` or a bad argument this macro returns from main, so no window opens.
    CLI11_PARSE(app, argc, argv);

    Log::SetPrintLevel(LogLevel::Warning);
    if (options.saveDir.empty()) Log::Warning("There is no home folder and no --save-dir: nothing will be saved");
    Window::Open("Corvane");

    World world(options);
    // Without a first scene there is nothing to run, so the program ends with a failure code
    // before the loop.
    if (!world.LoadSceneNow(world.GetContent().Project().firstScene)) return EXIT_FAILURE;
    FramePacer pacer;
    while (!world.QuitRequested()) world.Frame(pacer.WaitForFrame());
    return EXIT_SUCCESS;
}
