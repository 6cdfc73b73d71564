#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"

/// Textured triangles in an object's own space.
struct Mesh {
    /// A run of `triangles` with one texture.
    struct Section {
        TextureRef texture;
        uint32_t indexCount = 0;
        /// Its texture and its vertices are solid, so that blending can be left out.
        bool opaque = false;
    };

    Rect Bounds() const;
    void Clear();
    /// Triangles that no section covers are drawn with `fallback`.
    void Draw(DrawList& list, Color tint = kWhite, TextureRef fallback = {}) const;

    std::string name;
    std::vector<Vertex> vertices;
    /// Three indices of `vertices` each.
    std::vector<uint32_t> triangles;
    std::vector<Section> sections;
};
