#pragma once

#include "tools/bake_sound/recipe.h"
#include "tools/bake_support/jobs.h"

namespace bake {

/// Turns the recipes in `source` into `assets`/audio: an Ogg file for each take, and "events.json" to list them.
Outcome BakeSound(const Path& source, const Path& assets);

/// The shared palette of the recipes in `source`; empty if they have none.
sound::Palette ReadPalette(const Path& source);

}  // namespace bake
