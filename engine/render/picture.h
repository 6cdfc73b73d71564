#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/math.h"

/// Pixels read back from the graphics device.
struct Picture {
    /// (0, 0) is the bottom left pixel. Outside the picture it is clear.
    Color At(int x, int y) const;
    /// Logs an error and returns false if the file cannot be written.
    bool SavePng(const std::string& path) const;

    int width = 0;
    int height = 0;
    /// Four bytes a pixel, bottom row first.
    std::vector<uint8_t> pixels;
};
