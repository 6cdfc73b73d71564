#include "engine/scene/world_options.h"

#include <filesystem>

namespace {

/// An installed game keeps its data in share/corvane beside its bin folder; a built one uses the checkout's.
std::string InstalledOr(const char* folder, const char* inCheckout) {
    std::error_code error;
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const auto installed = prefix / "share" / "corvane" / folder;
    return std::filesystem::is_directory(installed, error) ? installed.string() : inCheckout;
}

}  // namespace

std::string WorldOptions::DefaultContentDir() { return InstalledOr("content", CORVANE_CONTENT_DIR); }

std::string WorldOptions::DefaultAssetsDir() { return InstalledOr("assets", CORVANE_ASSETS_DIR); }
