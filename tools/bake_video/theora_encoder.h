#pragma once

#include <functional>

#include "tools/bake_sound/ogg_stream.h"
#include "tools/bake_video/film.h"

namespace bake {

/// Asks for each frame in turn. Throws unless their sides are multiples of 16.
OggPages EncodeTheora(int frameCount, int frameRate, const std::function<Frame(int)>& draw);

}  // namespace bake
