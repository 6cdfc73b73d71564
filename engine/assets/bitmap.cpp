#include "engine/assets/bitmap.h"

#include <lz4.h>

#include <algorithm>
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

std::optional<Header> ReadHeader(std::string_view& bytes) {
    Header header;
    if (bytes.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    bytes.remove_prefix(sizeof header);
    if (header.magic != kMagic || !IsValidSide(header.width) || !IsValidSide(header.height)) return std::nullopt;
    return header;
}

/// How far back in the unpacked bytes a copy of LZ4 may reach.
constexpr size_t kReach = 64 << 10;

/// Unpacks the one LZ4 block of a bitmap as a stream: a buffer keeps what copies can still reach and the rows not yet
/// handed on, which go a strip at a time.
class StripReader {
public:
    StripReader(std::string_view packed, int width, int height, const TakeRows& take)
        : _in(reinterpret_cast<const uint8_t*>(packed.data())),
          _inEnd(_in + packed.size()),
          _rowBytes(sizeof(Texel) * width),
          _stripBytes(_rowBytes * std::min(kRowsPerStrip, height)),
          _total(_rowBytes * height),
          _buffer(kReach + 2 * _stripBytes),
          _strip(_stripBytes / sizeof(Texel)),
          _take(take) {}

    bool Read() {
        // Each sequence is some bytes as they are, then a copy of earlier ones; the last has no copy.
        for (;;) {
            if (_in == _inEnd) return false;
            const uint8_t token = *_in++;
            std::optional<size_t> literals = Length(token >> 4);
            if (!literals || *literals > static_cast<size_t>(_inEnd - _in) || *literals > _total - _end) return false;
            for (size_t left = *literals; left > 0;) {
                const size_t count = std::min(left, Room());
                std::memcpy(Out(), _in, count);
                _in += count;
                _end += count;
                left -= count;
            }
            if (_in == _inEnd) break;
            if (_inEnd - _in < 2) return false;
            const size_t offset = _in[0] | static_cast<size_t>(_in[1]) << 8;
            _in += 2;
            std::optional<size_t> copied = Length(token & 15);
            if (offset == 0 || offset > _end || !copied || *copied + 4 > _total - _end) return false;
            for (size_t left = *copied + 4; left > 0;) {
                const size_t count = std::min(left, Room());
                Copy(Out(), offset, count);
                _end += count;
                left -= count;
            }
        }
        if (_end != _total) return false;
        Send(/*all=*/true);
        return true;
    }

private:
    /// A nibble of 15 goes on in the bytes that follow, up to one that is not 255.
    std::optional<size_t> Length(size_t nibble) {
        if (nibble != 15) return nibble;
        for (;;) {
            if (_in == _inEnd) return std::nullopt;
            const uint8_t more = *_in++;
            nibble += more;
            if (more != 255) return nibble;
        }
    }

    uint8_t* Out() { return &_buffer[_end - _base]; }

    /// Where the bytes `offset` back overlap those being written, they repeat with that period: once some are
    /// written, each copy from the start can be as long as all that is written since, and then some.
    static void Copy(uint8_t* out, size_t offset, size_t count) {
        const uint8_t* from = out - offset;
        for (size_t done = 0; done < count;) {
            const size_t step = std::min(done + offset, count - done);
            std::memcpy(out + done, from, step);
            done += step;
        }
    }

    /// The bytes free at the end of the buffer, once the rows that it holds whole are sent and what no copy can reach
    /// is dropped.
    size_t Room() {
        if (_end - _base == _buffer.size()) {
            Send(/*all=*/false);
            const size_t keep = std::min(_sent, _end - std::min(_end, kReach));
            std::memmove(_buffer.data(), &_buffer[keep - _base], _end - keep);
            _base = keep;
        }
        return _buffer.size() - (_end - _base);
    }

    /// Whole strips, and with `all` the rest.
    void Send(bool all) {
        while (_end - _sent >= _stripBytes || (all && _sent < _end)) {
            const size_t count = std::min(_stripBytes, _end - _sent);
            std::memcpy(_strip.data(), &_buffer[_sent - _base], count);
            const int rows = static_cast<int>(count / _rowBytes);
            _take(static_cast<int>(_sent / _rowBytes), rows, _strip.data());
            _sent += count;
        }
    }

    const uint8_t* _in;
    const uint8_t* const _inEnd;
    const size_t _rowBytes;
    const size_t _stripBytes;
    const size_t _total;
    std::vector<uint8_t> _buffer;
    /// A copy of the strip being sent, which the taker may spoil while the buffer still needs it.
    std::vector<Texel> _strip;
    const TakeRows& _take;
    /// Of the unpacked bytes: where the buffer begins, how many there are, and how many were sent.
    size_t _base = 0;
    size_t _end = 0;
    size_t _sent = 0;
};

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
    const std::optional<Header> header = ReadHeader(bytes);
    if (!header) return std::nullopt;

    Bitmap bitmap(header->width, header->height);
    const int size = LZ4_decompress_safe(bytes.data(), reinterpret_cast<char*>(bitmap.texels.data()),
                                         static_cast<int>(bytes.size()), ByteCount(bitmap));
    if (size != ByteCount(bitmap)) return std::nullopt;
    return bitmap;
}

bool UnpackStrips(std::string_view bytes, int width, int height, const TakeRows& take) {
    const std::optional<Header> header = ReadHeader(bytes);
    if (!header || header->width != width || header->height != height) return false;
    return StripReader(bytes, width, height, take).Read();
}
