#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"

namespace {

void PrintUnusedTypes() {
    CheckScenes();
    for (const TypeRegistry::Entry& entry : TypeRegistry::Entries()) {
        if (!entry.used) fmt::print("{}\n", entry.name);
    }
}

}  // namespace

int main(int argc, char** argv) {
    WorldOptions options;
    CLI::App app("Checks Corvane's content.", "corvane-content");
    CLI::App* check = app.add_subcommand("check", "Load every scene, prefab and story, and print each error");
    check->add_option("DIR", options.contentDir, "The content folder")->check(CLI::ExistingDirectory);
    app.add_subcommand("unused", "Print each component and command type that no scene uses");
    app.require_subcommand(1);
    CLI11_PARSE(app, argc, argv);

    int errors = 0;
    const LogListener counter([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    const World world(options);
    if (*check) {
        CheckAllContent();
    } else {
        PrintUnusedTypes();
    }
    return errors == 0 ? 0 : 1;
}
