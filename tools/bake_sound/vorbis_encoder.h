/*
 * Turns sound channels into the pages of one Ogg stream.
 */
#pragma once

#include "tools/bake_sound/ogg_stream.h"
#include "tools/bake_sound/samples.h"

namespace sound {

bake::OggPages EncodeVorbis(const Channels& channels);

}  // namespace sound
