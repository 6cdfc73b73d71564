#pragma once

#include <cstdint>
#include <string>

/// Everything that a run depends on besides the build and the player's input.
struct WorldOptions {
    static std::string DefaultContentDir();
    static std::string DefaultAssetsDir();

    std::string contentDir = DefaultContentDir();
    /// What the build made of the content: atlases, sounds, videos and fonts.
    std::string assetsDir = DefaultAssetsDir();
    /// With none, nothing is read from or written to disk.
    std::string saveDir;
    uint64_t seed = 1;
    /// Otherwise headless: no window, no sound device, and the main view is drawn only on request.
    bool windowed = false;
    /// The device's language as a two-letter code, such as "zh". With none, the system's, which is "en" headless.
    std::string language;
    /// Pixels are read on worker threads, as a window needs so as not to stall; a window implies it. Otherwise a load
    /// of art is done at once, in the frame that asks for it.
    bool readsAhead = false;
};
