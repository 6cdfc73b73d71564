#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace audio {

/// Decodes the Vorbis stream of an Ogg file, in one channel or two.
class OggReader {
public:
    /// Empty if the file is missing or holds no such stream.
    static std::unique_ptr<OggReader> Open(const std::string& file);
    ~OggReader();

    int Channels() const;
    int Rate() const;
    size_t Frames() const;

    void Seek(double seconds);
    /// Fills `samples`, channels interleaved, and says how many it wrote: fewer only at the end of the file.
    size_t Read(std::span<int16_t> samples);

private:
    explicit OggReader(std::unique_ptr<OggVorbis_File> file);

    std::unique_ptr<OggVorbis_File> _file;
};

}  // namespace audio
