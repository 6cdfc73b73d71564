#include "engine/assets/bitmap.h"

#include <lz4.h>

#include <cstring>

namespace {

constexpr uint32_t kMagic = 0x31475043;  // "CPG1"

struct Header {
    uint32_t magic = kMagic;
    int32_t width = 0;
    int32_t height = 0;
};

int ByteCount(const Bitmap& bitmap) { return static_cast<int>(bitmap.texels.size() * sizeof(Texel)); }

bool IsValidSide(int side) { return side > 0 && side <= Bitmap::kMaxSide; }

}  // namespace

std::string PackBitmap(const Bitmap& bitmap) {
    const Header header{.width = bitmap.width, .height = bitmap.height};
    const int capacity = LZ4_compressBound(ByteCount(bitmap));
    std::string bytes(sizeof header + capacity, '\0');
    std::memcpy(bytes.data(), &header, sizeof header);
    const int size = LZ4_compress_default(reinterpret_cast<const char*>(bitmap.texels.data()),
                                          bytes.data() + sizeof header, ByteCount(bitmap), capacity);
    bytes.resize(sizeof header + size);
    return bytes;
}

std::optional<Bitmap> UnpackBitmap(std::string_view bytes) {
    Header header;
    if (bytes.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    bytes.remove_prefix(sizeof header);
    if (header.magic != kMagic || !IsValidSide(header.width) || !IsValidSide(header.height)) return std::nullopt;

    Bitmap bitmap(header.width, header.height);
    const int size = LZ4_decompress_safe(bytes.data(), reinterpret_cast<char*>(bitmap.texels.data()),
                                         static_cast<int>(bytes.size()), ByteCount(bitmap));
    if (size != ByteCount(bitmap)) return std::nullopt;
    return bitmap;
}
