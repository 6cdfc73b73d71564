/*
 * Encodes drawn frames as a Theora stream. EncodeTheora opens the encoder with the size of frame
 * 0, which is drawn once more for that, and writes the headers. Then, for each frame, it submits
 * the picture and takes out the packets that are ready before it asks for the next.
 */
#include "tools/bake_video/theora_encoder.h"

#include <theora/theoraenc.h>

#include <memory>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kQuality = 63;  // the best: less shows as bands in a dark glow
// Must differ from the serial of a stream woven into the same file.
constexpr int kSerial = 2;

using Encoder = std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)>;

Encoder OpenEncoder(const Frame& frame, int frameRate) {
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = frame.width;
    info.frame_height = info.pic_height = frame.height;
    info.fps_numerator = frameRate;
    info.fps_denominator = 1;
    // All three planes have the full size, as Submit fills them.
    info.pixel_fmt = TH_PF_444;
    info.quality = kQuality;
    Encoder encoder(th_encode_alloc(&info), th_encode_free);
    if (!encoder) throw std::runtime_error("the film's width and height must be multiples of 16");
    return encoder;
}

void AddHeaders(th_enc_ctx* encoder, OggStream& stream) {
    th_comment comment;
    th_comment_init(&comment);
    for (ogg_packet packet; th_encode_flushheader(encoder, &comment, &packet) > 0;) stream.Add(packet, 0);
    th_comment_clear(&comment);
}

/// In the colours of Rec. 601.
void Submit(th_enc_ctx* encoder, const Frame& frame) {
    constexpr Vec3 kWeights[] = {{65.481f, 128.553f, 24.966f}, {-37.797f, -74.203f, 112}, {112, -93.786f, -18.214f}};
    // 16 and 128 plus a half, so that the cast rounds: white gives 219 + 16.5 = 235.5, stored as
    // 235.
    constexpr float kOffsets[] = {16.5f, 128.5f, 128.5f};
    std::vector<unsigned char> planes[3];
    th_ycbcr_buffer buffer;
    for (int i = 0; i < 3; ++i) {
        planes[i].reserve(frame.pixels.size());
        for (const Vec3& pixel : frame.pixels) {
            planes[i].push_back(static_cast<unsigned char>(glm::dot(pixel, kWeights[i]) + kOffsets[i]));
        }
        // The buffer only points into `planes`, which must live until the encoder has taken it.
        buffer[i] = {frame.width, frame.height, frame.width, planes[i].data()};
    }
    th_encode_ycbcr_in(encoder, buffer);
}

}  // namespace

OggPages EncodeTheora(int frameCount, int frameRate, const std::function<Frame(int)>& draw) {
    const Encoder encoder = OpenEncoder(draw(0), frameRate);
    OggStream stream(kSerial);
    AddHeaders(encoder.get(), stream);
    for (int index = 0; index < frameCount; ++index) {
        Submit(encoder.get(), draw(index));
        for (ogg_packet packet; th_encode_packetout(encoder.get(), index + 1 == frameCount, &packet) > 0;) {
            // The time is that of the frame's end: at 30 a second, frame 0 gets 1/30.
            stream.Add(packet, (index + 1.0) / frameRate);
        }
    }
    return stream.Pages();
}

}  // namespace bake
