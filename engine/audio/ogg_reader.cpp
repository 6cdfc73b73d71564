/*
 * Wraps libvorbisfile: Open vets the stream once, after which Seek and Read share one position in
 * it and samples come out as signed 16-bit numbers.
 */
#include "engine/audio/ogg_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

namespace audio {

std::unique_ptr<OggReader> OggReader::Open(const std::string& file) {
    auto opened = std::make_unique<OggVorbis_File>();
    if (ov_fopen(file.c_str(), opened.get()) != 0) return nullptr;
    // Wrapped before the checks, so that the destructor closes a file that they refuse.
    std::unique_ptr<OggReader> reader(new OggReader(std::move(opened)));
    if (reader->Channels() > 2 || reader->Frames() == 0) return nullptr;
    return reader;
}

OggReader::OggReader(std::unique_ptr<OggVorbis_File> file) : _file(std::move(file)) {}

OggReader::~OggReader() { ov_clear(_file.get()); }

int OggReader::Channels() const { return ov_info(_file.get(), 0)->channels; }

int OggReader::Rate() const { return static_cast<int>(ov_info(_file.get(), 0)->rate); }

// ov_pcm_total gives a negative code when it cannot tell the length; turned into 0, that makes
// Open refuse the file.
size_t OggReader::Frames() const { return static_cast<size_t>(std::max<int64_t>(ov_pcm_total(_file.get(), -1), 0)); }

void OggReader::Seek(double seconds) {
    ov_pcm_seek(_file.get(), std::min(static_cast<int64_t>(seconds * Rate()), static_cast<int64_t>(Frames())));
}

size_t OggReader::Read(std::span<int16_t> samples) {
    constexpr bool kBigEndian = std::endian::native == std::endian::big;
    size_t written = 0;
    // ov_read may give less than was asked for, so it is called until the span is full. It counts
    // bytes: 4096 of them are 2048 samples, or 1024 stereo frames.
    while (written < samples.size()) {
        const std::span<int16_t> rest = samples.subspan(written);
        const long bytes = ov_read(_file.get(), reinterpret_cast<char*>(rest.data()),
                                   static_cast<int>(rest.size_bytes()), kBigEndian, sizeof(int16_t), true, nullptr);
        // A hole is an interruption in the data, after which decoding can go on; other negative
        // codes end the reading.
        if (bytes == OV_HOLE) continue;
        if (bytes <= 0) break;
        written += static_cast<size_t>(bytes) / sizeof(int16_t);
    }
    return written;
}

}  // namespace audio
