#include "engine/assets/bitmap.h"

#include <lz4.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t kMagic = 0x32475043;  // "CPG2"

/// Followed by each strip: its size packed, then its bytes.
struct Header {
    uint32_t magic = kMagic;
    int32_t width = 0;
    int32_t height = 0;
};

bool IsValidSide(int side) { return side > 0 && side <= Bitmap::kMaxSide; }

std::optional<Header> ReadHeader(std::string_view& bytes) {
    Header header;
    if (bytes.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    bytes.remove_prefix(sizeof header);
    if (header.magic != kMagic || !IsValidSide(header.width) || !IsValidSide(header.height)) return std::nullopt;
    return header;
}

}  // namespace

std::string PackBitmap(const Bitmap& bitmap) {
    const Header header{.width = bitmap.width, .height = bitmap.height};
    std::string bytes(sizeof header, '\0');
    std::memcpy(bytes.data(), &header, sizeof header);
    for (int first = 0; first < bitmap.height; first += kRowsPerStrip) {
        const int count = std::min(kRowsPerStrip, bitmap.height - first);
        const int size = static_cast<int>(sizeof(Texel)) * bitmap.width * count;
        const size_t at = bytes.size();
        bytes.resize(at + sizeof(int32_t) + LZ4_compressBound(size));
        const int32_t packed = LZ4_compress_default(
            reinterpret_cast<const char*>(&bitmap.texels[static_cast<size_t>(first) * bitmap.width]),
            bytes.data() + at + sizeof(int32_t), size, LZ4_compressBound(size));
        std::memcpy(bytes.data() + at, &packed, sizeof packed);
        bytes.resize(at + sizeof(int32_t) + packed);
    }
    return bytes;
}

bool UnpackStrips(std::string_view bytes, int width, int height, const TakeRows& take) {
    const std::optional<Header> header = ReadHeader(bytes);
    if (!header || header->width != width || header->height != height) return false;
    std::vector<Texel> strip(static_cast<size_t>(width) * std::min(kRowsPerStrip, height));
    for (int first = 0; first < height; first += kRowsPerStrip) {
        const int count = std::min(kRowsPerStrip, height - first);
        const int size = static_cast<int>(sizeof(Texel)) * width * count;
        int32_t packed = 0;
        if (bytes.size() < sizeof packed) return false;
        std::memcpy(&packed, bytes.data(), sizeof packed);
        bytes.remove_prefix(sizeof packed);
        if (packed <= 0 || static_cast<size_t>(packed) > bytes.size()) return false;
        if (LZ4_decompress_safe(bytes.data(), reinterpret_cast<char*>(strip.data()), packed, size) != size)
            return false;
        bytes.remove_prefix(packed);
        take(first, count, strip.data());
    }
    return bytes.empty();
}

std::optional<Bitmap> UnpackBitmap(std::string_view bytes) {
    std::string_view rest = bytes;
    const std::optional<Header> header = ReadHeader(rest);
    if (!header) return std::nullopt;
    Bitmap bitmap(header->width, header->height);
    const auto copy = [&](int first, int count, const Texel* texels) {
        std::copy_n(texels, static_cast<size_t>(count) * bitmap.width,
                    &bitmap.texels[static_cast<size_t>(first) * bitmap.width]);
    };
    if (!UnpackStrips(bytes, header->width, header->height, copy)) return std::nullopt;
    return bitmap;
}
