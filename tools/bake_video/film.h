#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/schema.h"
#include "tools/bake_art/cutout.h"

namespace bake {

/// A picture of opaque colours, top row first.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<Vec3> pixels;
};

/// An animation of the sprites of one drawing, as docs/video.md describes it.
struct Film {
    /// One sprite, with its pivot `position` pixels from the middle. Each curve runs over the film's seconds.
    struct Layer {
        static void Describe(Schema<Layer>& schema);

        std::string sprite;
        Vec2 position{0.0f};
        float delay = 0;
        Curve x;
        Curve y;
        Curve rotation;
        Curve scale = Curve::Linear(1, 1);
        Curve alpha = Curve::Linear(1, 1);
    };

    static void Describe(Schema<Film>& schema);

    /// Throws ContentError for a layer whose sprite the drawing lacks.
    Frame Draw(const std::vector<Cutout>& sprites, float time) const;

    Vec2 size{1280.0f, 720.0f};
    float seconds = 1;
    int frameRate = 30;
    Color background = kBlack;
    std::vector<Layer> layers;
    Value soundtrack;
};

}  // namespace bake
