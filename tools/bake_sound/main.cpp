#include <fmt/core.h>

#include "tools/bake_sound/bake_sound.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: {} SOURCE_FOLDER BUILT_ASSETS_FOLDER\n", argv[0]);
        return 2;
    }
    try {
        const bake::Outcome outcome = bake::BakeSound(argv[1], argv[2]);
        for (const std::string& error : outcome.errors) fmt::print(stderr, "error: {}\n", error);
        return outcome.errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
