#pragma once

#include <ogg/ogg.h>

#include <string>
#include <vector>

namespace bake {

struct OggPage {
    std::string bytes;
    double seconds = 0;  // how far the stream has got by the page's end; 0 for its headers
};

using OggPages = std::vector<OggPage>;

/// Gathers one logical stream's packets into pages.
class OggStream {
public:
    explicit OggStream(int serial) { ogg_stream_init(&_state, serial); }
    ~OggStream() { ogg_stream_clear(&_state); }
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    /// Headers are added at 0 seconds, and end their page.
    void Add(ogg_packet& packet, double seconds) {
        ogg_stream_packetin(&_state, &packet);
        const auto nextPage = seconds == 0 ? ogg_stream_flush : ogg_stream_pageout;
        for (ogg_page page; nextPage(&_state, &page) != 0;) {
            std::string bytes(page.header, page.header + page.header_len);
            _pages.push_back({bytes.append(page.body, page.body + page.body_len), seconds});
        }
    }

    /// Complete once a packet has ended the stream.
    const OggPages& Pages() const { return _pages; }

private:
    ogg_stream_state _state;
    OggPages _pages;
};

/// The bytes of a file that holds these streams: the first page of each, and then all the rest in order of time.
std::string WeaveOgg(const std::vector<OggPages>& streams);

}  // namespace bake
