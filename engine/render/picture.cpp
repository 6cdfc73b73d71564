/*
 * Reads single colours out of a picture's bytes and writes the whole picture as an opaque PNG,
 * turning its rows over on the way.
 */
#include "engine/render/picture.h"

#include <stb/stb_image_write.h>

#include <fstream>

#include "engine/scene/log.h"

Color Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return kClear;
    // In a picture 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const uint8_t* pixel = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
}

bool Picture::SavePng(const std::string& path) const {
    // The file holds the top row first, and what the player sees has no alpha.
    std::vector<uint8_t> rgb;
    // A third more than three bytes a pixel need, so the vector never regrows.
    rgb.reserve(pixels.size());
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t* pixel = &pixels[(static_cast<size_t>(y) * width + x) * 4];
            rgb.insert(rgb.end(), pixel, pixel + 3);
        }
    }

    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* data, int size) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
    };
    // Flushing brings out errors still hidden in the buffer; a file that failed to open also ends
    // up here as false.
    const bool saved = stbi_write_png_to_func(write, &file, width, height, 3, rgb.data(), width * 3) && file.flush();
    if (!saved) Log::Error("{}: the picture cannot be written", path);
    return saved;
}
