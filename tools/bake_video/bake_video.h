#pragma once

#include "tools/bake_support/jobs.h"

namespace bake {

/// Turns each `content`/video/NAME.json, with the drawing NAME.svg, into `assets`/video/NAME.ogv.
Outcome BakeVideo(const Path& content, const Path& assets);

}  // namespace bake
