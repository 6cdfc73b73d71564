#pragma once

#include <ogg/ogg.h>

#include <string>

namespace bake {

/// Gathers one logical stream's packets into pages.
class OggStream {
public:
    explicit OggStream(int serial) { ogg_stream_init(&_state, serial); }
    ~OggStream() { ogg_stream_clear(&_state); }
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    void Add(ogg_packet& packet) { ogg_stream_packetin(&_state, &packet); }

    /// The pages of everything added since the last call.
    std::string Flush() {
        std::string bytes;
        for (ogg_page page; ogg_stream_flush(&_state, &page) != 0;) {
            bytes.append(page.header, page.header + page.header_len);
            bytes.append(page.body, page.body + page.body_len);
        }
        return bytes;
    }

private:
    ogg_stream_state _state;
};

}  // namespace bake
