#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/bake_art/cutout.h"

namespace bake {

/// Draws the sprites of an SVG document; docs/art.md lists the attributes that mark them. A document with no marked
/// group is one sprite called `name`.
std::vector<Cutout> DrawSvg(std::string_view text, const std::string& name);

/// A PNG is one untrimmed sprite with the default scale and pivot.
Cutout DrawPng(std::string_view bytes, const std::string& name);

}  // namespace bake
