#pragma once

#include <memory>
#include <string>
#include <vector>

class Texture;
struct th_dec_ctx;

namespace video {

/// The pictures of an Ogg Theora file, kept compressed and decoded on request.
class TheoraClip {
public:
    /// Throws ContentError, naming the file, if it is missing, damaged or cut short.
    explicit TheoraClip(const std::string& file);
    ~TheoraClip();

    double Seconds() const { return static_cast<double>(_frames.size()) / _frameRate; }
    bool HasSound() const { return _hasSound; }

    /// Puts the picture for that moment into `texture`, unless it is the one that the last call put there.
    void Show(double seconds, Texture& texture);

private:
    using Packet = std::vector<unsigned char>;

    void Unpack(const std::string& bytes);
    void ReadHeaders();
    void Convert(Texture& texture) const;

    std::vector<Packet> _frames;
    std::unique_ptr<th_dec_ctx, void (*)(th_dec_ctx*)> _decoder;
    size_t _decodedCount = 0;
    double _frameRate = 1;
    bool _hasSound = false;
    int _left = 0;
    int _top = 0;
    int _width = 0;
    int _height = 0;
};

}  // namespace video
