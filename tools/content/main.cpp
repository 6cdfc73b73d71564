/*
 * Checks the game's content from the command line or lists what can be used in it. The main
 * function reads the options, builds a World and runs the chosen subcommand. Problems are reported
 * through the log, where a listener counts the errors, and the exit status is 1 if there was one.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/flowchart/flow_command.h"
#include "engine/ink/story.h"
#include "engine/scene/files.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"

namespace {

void PrintUnusedTypes() {
    // Comes first, since the `used` marks are read after it.
    CheckScenes();
    for (const TypeRegistry::Entry& entry : TypeRegistry::Entries()) {
        if (!entry.used) fmt::print("{}\n", entry.name);
    }
}

void PrintCommands() {
    for (const CommandEntry& entry : CommandEntry::All()) {
        std::vector<std::string_view> fields;
        for (const auto& field : entry.type().fields) fields.push_back(field->name);
        fmt::print("{}({})\n    {}/{}: {}\n", entry.type().name, fmt::join(fields, ", "), entry.category,
                   entry.menuName, entry.help);
    }
}

void CheckStories() {
    const std::string folder = Content::Get().Folder() + "/story";
    for (const std::string& name : ListFiles(folder, ".json")) {
        const auto report = [&](const std::string& message) { Log::Error("story/{}.json: {}", name, message); };
        // A file that cannot be read is loaded as empty text.
        ink::Story::Load(ReadFile(fmt::format("{}/{}.json", folder, name)).value_or(""), {.onError = report});
    }
}

// CheckStories has no direct call here; it runs through this registration.
REGISTER_CONTENT_CHECK(CheckStories);

}  // namespace

int main(int argc, char** argv) {
    WorldOptions options;
    CLI::App app("Checks Corvane's content.", "corvane-content");
    CLI::App* check = app.add_subcommand("check", "Load every scene, prefab and story, and print each error");
    check->add_option("DIR", options.contentDir, "The content folder")->check(CLI::ExistingDirectory);
    app.add_subcommand("unused", "Print each component and command type that no scene uses");
    CLI::App* commands = app.add_subcommand("commands", "Print each flowchart command with its fields and its purpose");
    // Exactly one subcommand, so the last branch below can only be `unused`.
    app.require_subcommand(1);
    CLI11_PARSE(app, argc, argv);

    int errors = 0;
    // Made before the World, so that errors logged while it is built count too.
    const LogListener counter([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    const World world(options);
    if (*check) {
        CheckAllContent();
    } else if (*commands) {
        PrintCommands();
    } else {
        PrintUnusedTypes();
    }
    return errors == 0 ? 0 : 1;
}
