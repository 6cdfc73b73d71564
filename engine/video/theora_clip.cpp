/*
 * Splits an Ogg file into compressed Theora packets once, on construction, and turns them into
 * RGBA pictures on request. Unpack fills `_frames` with the packets, ReadHeaders uses up the first
 * three to make the decoder, and Show feeds it the rest in order up to the wanted moment before
 * Convert writes the texture. Construction throws unless it ends with a decoder, so Show and
 * Convert use it unchecked.
 */
#include "engine/video/theora_clip.h"

#include <fmt/core.h>
#include <theora/theoradec.h>

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/scene/files.h"
#include "engine/scene/value.h"

namespace video {
namespace {

// A Theora stream opens with three header packets, so a file needs a fourth before it holds a
// picture.
constexpr size_t kHeaderCount = 3;
constexpr ogg_uint32_t kLongestSide = 4096;

// The packet only points into `bytes`, which must outlive it and keep its size meanwhile. The
// granule position of -1 stands for unknown.
ogg_packet Wrap(std::vector<unsigned char>& bytes, bool first = false) {
    return {.packet = bytes.data(), .bytes = static_cast<long>(bytes.size()), .b_o_s = first, .granulepos = -1};
}

// The signature counts only on the page that begins a logical stream; the same bytes at the head
// of a later page would be ordinary data.
bool Begins(const ogg_page& page, std::string_view signature) {
    const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
    return ogg_page_bos(&page) && body.starts_with(signature);
}

/// From 8.8 fixed point.
uint8_t ToByte(int value) { return static_cast<uint8_t>(std::clamp(value >> 8, 0, 255)); }

}  // namespace

TheoraClip::TheoraClip(const std::string& file) : _decoder(nullptr, th_decode_free) {
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) throw ContentError(fmt::format("{}: the video cannot be read", file));
    Unpack(*bytes);
    if (_frames.size() > kHeaderCount) ReadHeaders();
    if (!_decoder) throw ContentError(fmt::format("{}: the video is damaged", file));
}

TheoraClip::~TheoraClip() = default;

/// Leaves no frames unless the stream is whole.
void TheoraClip::Unpack(const std::string& bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    const auto size = static_cast<long>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), ogg_sync_buffer(&sync, size));
    ogg_sync_wrote(&sync, size);

    ogg_stream_state stream;
    ogg_stream_init(&stream, 0);
    bool ended = false;
    // The whole file is in the buffer already, so any result but 1 means a gap or a page cut
    // short. Either stops the loop with `ended` still false.
    for (ogg_page page; !ended && ogg_sync_pageout(&sync, &page) == 1;) {
        _hasSound = _hasSound || Begins(page, "\x01vorbis");
        // Once the stream has this serial number, ogg_stream_pagein refuses the pages of other
        // streams, such as the sound.
        if (Begins(page, "\x80theora")) ogg_stream_reset_serialno(&stream, ogg_page_serialno(&page));
        if (ogg_stream_pagein(&stream, &page) != 0) continue;  // another stream's
        for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;) {
            // Copied, because the packet's bytes belong to libogg and may be overwritten by the
            // next page.
            _frames.emplace_back(packet.packet, packet.packet + packet.bytes);
            ended = packet.e_o_s != 0;
        }
    }
    if (!ended) _frames.clear();
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
}

/// Leaves no decoder unless they are sound.
void TheoraClip::ReadHeaders() {
    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_info_init(&info);
    th_comment_init(&comment);
    bool valid = true;
    for (size_t i = 0; valid && i < kHeaderCount; ++i) {
        // libtheora accepts the identification header only from a packet marked as the beginning
        // of the stream.
        ogg_packet packet = Wrap(_frames[i], i == 0);
        valid = th_decode_headerin(&info, &comment, &setup, &packet) > 0;
    }
    // Checked before the decoder allocates its frames. Coded sides are multiples of 16, so 4096
    // passes and 4112 leaves the decoder null.
    if (valid && std::max(info.frame_width, info.frame_height) <= kLongestSide) {
        _decoder.reset(th_decode_alloc(&info, setup));
        _frameRate = static_cast<double>(info.fps_numerator) / info.fps_denominator;
        // The picture is a window in the coded frame: 1080 rows sit in 1088, and Convert has to
        // leave out the padding.
        _left = static_cast<int>(info.pic_x);
        _top = static_cast<int>(info.pic_y);
        _width = static_cast<int>(info.pic_width);
        _height = static_cast<int>(info.pic_height);
    }
    // From here on `_frames` holds pictures only, which Seconds and the indices in Show rely on.
    _frames.erase(_frames.begin(), _frames.begin() + kHeaderCount);
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
}

// `count` is how many packets must have been decoded: at 25 frames a second, 0.5 s gives 12 + 1 =
// 13, and a moment past the end gives them all. `seconds` must not be negative. An unchanged count
// leaves `texture` untouched, so the caller has to pass the same one each time.
void TheoraClip::Show(double seconds, Texture& texture) {
    const size_t count = std::min(static_cast<size_t>(seconds * _frameRate) + 1, _frames.size());
    if (count == _decodedCount) return;
    // A frame is made from those before it, so the way back is from the beginning.
    if (count < _decodedCount) _decodedCount = 0;
    // Skipped pictures are decoded too, since later ones build on them, but only the last is
    // converted.
    for (; _decodedCount < count; ++_decodedCount) {
        const ogg_packet packet = Wrap(_frames[_decodedCount]);
        th_decode_packetin(_decoder.get(), &packet, nullptr);
    }
    Convert(texture);
}

/// From the colours of Rec. 601, and to the bottom row first.
void TheoraClip::Convert(Texture& texture) const {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(_decoder.get(), planes);
    // The colour planes may be halved on both axes, on the width alone or on neither, so each axis
    // has its own shift. With a shift of 1, columns 6 and 7 share colour sample 3.
    const int xShift = planes[1].width < planes[0].width ? 1 : 0;
    const int yShift = planes[1].height < planes[0].height ? 1 : 0;

    texture.Resize(_width, _height);
    uint8_t* out = texture.EditPixels().data();
    for (int y = _top + _height - 1; y >= _top; --y) {
        const unsigned char* lumas = planes[0].data + y * planes[0].stride;
        const unsigned char* blues = planes[1].data + (y >> yShift) * planes[1].stride;
        const unsigned char* reds = planes[2].data + (y >> yShift) * planes[2].stride;
        for (int x = _left; x < _left + _width; ++x) {
            // Stretches the video range of 16 to 235 over 0 to 255, in 8.8 fixed point with 128
            // added for rounding: 235 gives 298 * 219 + 128 = 65390, and 65390 >> 8 is 255. What
            // falls outside is clamped by ToByte.
            const int luma = 298 * (lumas[x] - 16) + 128;
            const int blue = blues[x >> xShift] - 128;
            const int red = reds[x >> xShift] - 128;
            *out++ = ToByte(luma + 409 * red);
            *out++ = ToByte(luma - 100 * blue - 208 * red);
            *out++ = ToByte(luma + 516 * blue);
            *out++ = 255;
        }
    }
}

}  // namespace video
