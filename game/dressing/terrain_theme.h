#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/schema.h"

/// What a level's ground or back walls are made of. All but the corner are repeating sprites. The strips have their
/// pivot on the outline; the top and the side are drawn with the open air above, the underside with it below.
struct TerrainTheme {
    static void Describe(Schema<TerrainTheme>& schema);

    const Sprite* fill = nullptr;
    const Sprite* top = nullptr;
    const Sprite* side = nullptr;
    const Sprite* underside = nullptr;
    /// The left end of a floor. It is mirrored for the right.
    const Sprite* corner = nullptr;

    /// The fill's tint deep inside, and how far below a floor it is reached.
    Color depthColor = kWhite;
    float fade = 0.0f;
};
