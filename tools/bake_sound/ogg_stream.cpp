/*
 * Joins the pages of several logical streams into one file; each stream must have at least one
 * page.
 */
#include "tools/bake_sound/ogg_stream.h"

#include <algorithm>

namespace bake {

std::string WeaveOgg(const std::vector<OggPages>& streams) {
    std::string file;
    OggPages rest;
    for (const OggPages& pages : streams) {
        file += pages.front().bytes;
        rest.insert(rest.end(), pages.begin() + 1, pages.end());
    }
    // A stable sort keeps headers, which all stand at 0, in order.
    std::stable_sort(rest.begin(), rest.end(),
                     [](const OggPage& a, const OggPage& b) { return a.seconds < b.seconds; });
    for (const OggPage& page : rest) file += page.bytes;
    return file;
}

}  // namespace bake
