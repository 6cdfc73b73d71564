#pragma once

#include <string_view>

/// Four flags in a row, and a crate whose place every checkpoint save keeps and every respawn puts back.
constexpr std::string_view kFourFlagsAndAKeptCrate = R"([
    {"name": "Crate", "position": [0, 1], "components": {"TransformSave": {"objectID": "crate"}}},
    {"prefab": "core/stage"},
    {"name": "World", "children": [
        {"prefab": "level/music"}, {"prefab": "level/terrain", "with": {"box": [-9, -1, 9, 0]}},
        {"prefab": "level/checkpoint", "each": [0, 1, 2, 3], "position": ["=item * 4 - 6", 0],
         "with": {"id": "=item", "onLoad": [["Crate", "TransformSave.LoadTrasform"]]}}]}])";
