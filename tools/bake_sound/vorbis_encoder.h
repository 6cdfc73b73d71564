#pragma once

#include <string>

#include "tools/bake_sound/samples.h"

namespace sound {

/// The bytes of an Ogg Vorbis file.
std::string EncodeVorbis(const Channels& channels);

}  // namespace sound
