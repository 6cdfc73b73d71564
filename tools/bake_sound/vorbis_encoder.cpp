/*
 * Encodes channels of samples as the Ogg pages of one Vorbis stream. The encoder writes the
 * headers, feeds the samples in portions and, after each, moves the finished packets into an
 * OggStream. It serves for one call of Encode, since that ends the stream. There must be at least
 * one channel, and the first sets the length for all.
 */
#include "tools/bake_sound/vorbis_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace sound {
namespace {

constexpr float kQuality = 0.4f;
constexpr size_t kFramesPerFeed = 4096;
constexpr int kSerial = 1;

class Encoder {
public:
    explicit Encoder(size_t channelCount) {
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, static_cast<long>(channelCount), kSampleRate, kQuality) != 0) {
            throw std::runtime_error("the Vorbis encoder refused its settings");
        }
        vorbis_analysis_init(&_state, &_info);
        vorbis_block_init(&_state, &_block);
    }

    ~Encoder() {
        // Taken down in the reverse order of setting up, as the block refers to the state and the
        // state to the info.
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_info_clear(&_info);
    }

    bake::OggPages Encode(const Channels& channels) {
        AddHeaders();
        for (size_t start = 0; start < channels[0].size(); start += kFramesPerFeed) {
            const size_t count = std::min(kFramesPerFeed, channels[0].size() - start);
            float** input = vorbis_analysis_buffer(&_state, static_cast<int>(count));
            for (size_t side = 0; side < channels.size(); ++side)
                std::copy_n(&channels[side][start], count, input[side]);
            Analyse(count);
        }
        Analyse(0);
        return _stream.Pages();
    }

private:
    void AddHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet packets[3];
        vorbis_analysis_headerout(&_state, &comment, &packets[0], &packets[1], &packets[2]);
        // The packets' bytes belong to `_state`, so the comment can go before they are added.
        vorbis_comment_clear(&comment);
        for (ogg_packet& packet : packets) _stream.Add(packet, 0);
    }

    /// A count of 0 ends the stream.
    void Analyse(size_t count) {
        vorbis_analysis_wrote(&_state, static_cast<int>(count));
        // The encoder holds samples back until it has enough for a block, so one feed can yield
        // several blocks or none.
        while (vorbis_analysis_blockout(&_state, &_block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&_block, &packet);
            // The 1 keeps a packet at position 0 from being taken for a header, which OggStream
            // knows by its time of 0.
            _stream.Add(packet, static_cast<double>(packet.granulepos + 1) / kSampleRate);
        }
    }

    vorbis_info _info;
    vorbis_dsp_state _state;
    vorbis_block _block;
    bake::OggStream _stream{kSerial};
};

}  // namespace

bake::OggPages EncodeVorbis(const Channels& channels) { return Encoder(channels.size()).Encode(channels); }

}  // namespace sound
