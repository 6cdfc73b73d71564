#pragma once

#include <span>

#include "engine/render/mesh.h"
#include "game/dressing/outline.h"
#include "game/dressing/terrain_theme.h"

/// The picture of a piece of terrain, in the space of its outline.
struct TerrainMesh {
    /// Where `neighbours` touch the outline the pieces are drawn as one, with no edge between them.
    static TerrainMesh Build(const TerrainTheme& theme, const Outline& outline, std::span<const Outline> neighbours);

    Mesh fill;
    Mesh trim;
};
