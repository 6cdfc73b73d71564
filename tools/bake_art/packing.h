#pragma once

#include <string>
#include <vector>

#include "tools/bake_art/cutout.h"

namespace bake {

struct PackedAtlas {
    std::vector<Bitmap> pages;
    std::string index;  // the JSON that the engine's SpriteAtlas reads
};

PackedAtlas PackAtlas(const std::vector<Cutout>& cutouts);

}  // namespace bake
