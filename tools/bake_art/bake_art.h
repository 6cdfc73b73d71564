#pragma once

#include "tools/bake_support/jobs.h"

namespace bake {

/// Turns each folder of drawings under `sources` into an atlas under `built`/art, remaking only what changed.
Outcome BakeArt(const Path& sources, const Path& built);

}  // namespace bake
