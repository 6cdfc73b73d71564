/*
 * Turns arguments and a script into one run and an exit status. The command line is parsed once to
 * find the script, then the script's own options are taken as the base and the command line is
 * parsed over them. Run plays the lines in order and stops at the first exception, which it
 * reports with the line's place and the state of the game.
 */
#include "tools/play/play.h"

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/platform/window.h"
#include "tools/play/playthrough.h"
#include "tools/play/script.h"

namespace {

constexpr int kCheckFailed = 1;
constexpr int kBadScript = 2;

// Binds the options to the fields by reference, so the struct must outlive the parser. Both
// parsers use this, so a script accepts the same options as the command line.
void AddOptions(CLI::App& app, PlayOptions& options) {
    app.add_option("--save-dir", options.world.saveDir, "Where the saves are (default: a fresh temporary folder)");
    app.add_option("--content", options.world.contentDir, "The content folder");
    app.add_option("--seed", options.world.seed, "The seed of the game's and the monkey's random numbers");
    app.add_flag("--allow-errors", options.allowErrors, "Go on when the game logs an error");
    app.add_flag("--window", options.world.windowed, "Watch it, in real time");
    app.add_option("--language", options.world.language, "The device's language, such as zh (default: en)");
    app.add_flag("--verbose", options.verbose, "Show the whole log, not only warnings and errors");
}

PlayOptions OptionsOf(const Script& script, const std::string& path) {
    PlayOptions options;
    CLI::App app;
    AddOptions(app, options);
    try {
        app.parse(script.options);
    } catch (const CLI::ParseError& error) {
        // Becomes BadScript here, or Play would take it for an error in its own arguments.
        throw BadScript(fmt::format("{}:1: {}", path, error.what()));
    }
    if (app.count("--content") > 0) {
        // Relative to the script, not the working folder: "../content" in "scripts/a" means
        // "scripts/../content". An absolute path replaces the folder. The command line's own value
        // is parsed later and stays as typed.
        options.world.contentDir = std::filesystem::path(path).parent_path() / options.world.contentDir;
    }
    return options;
}

int Run(const Script& script, const PlayOptions& options, std::ostream& output, std::ostream& failures) {
    Log::SetPrintLevel(options.verbose ? LogLevel::Info : LogLevel::Warning);
    if (options.world.windowed) Window::Open("Corvane");

    // Stands outside the try block, so that the handler can still ask it for the situation.
    Playthrough playthrough(options, output);
    std::string_view place;
    try {
        for (const ScriptLine& line : script.lines) {
            place = line.place;
            line.command(playthrough);
            // Catches errors logged by commands that run no frame, while the place still names
            // their line.
            playthrough.CheckLog();
        }
        place = "after the last line";
        // Shutting down can log errors too, so it belongs to the run that may fail.
        playthrough.End();
        return 0;
    } catch (const std::exception& error) {
        failures << fmt::format("FAILED {}\n  {}\n{}", place, error.what(), playthrough.Situation());
        return kCheckFailed;
    }
}

}  // namespace

int Play(const std::vector<std::string>& arguments, std::ostream& output, std::ostream& failures) {
    PlayOptions options;
    std::string path;
    CLI::App app("Plays the whole game from a script, headless and as fast as it can.", "corvane-play");
    app.add_option("SCRIPT", path, "The script, or - for standard input")->required();
    AddOptions(app, options);
    app.footer(CommandSummary());
    // CLI11 takes a vector of arguments in reverse order.
    const auto parseArguments = [&] { app.parse(std::vector(arguments.rbegin(), arguments.rend())); };

    try {
        parseArguments();
        const Script script = LoadScript(path);
        // Read again, so that the command line has the last word.
        options = OptionsOf(script, path);
        // Writes only the options given: a script's seed 1 yields to 2 from the command line, and
        // stays if none is typed there.
        parseArguments();
        return Run(script, options, output, failures);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as a ParseError, but with exit code 0.
        return app.exit(error, output, failures) == 0 ? 0 : kBadScript;
    } catch (const BadScript& error) {
        failures << "BAD SCRIPT " << error.what() << '\n';
        return kBadScript;
    }
}
