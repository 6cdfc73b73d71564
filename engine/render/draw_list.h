#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/sorting_layer.h"
#include "engine/render/texture.h"
#include "engine/scene/math.h"

class Material;
class ShaderValues;
struct Sprite;

struct Vertex {
    Vec2 position{0.0f};
    Vec2 uv{0.0f};
    /// With straight alpha.
    Color color = kWhite;
    /// From 0 to 1 across the whole shape, wherever its picture lies in an atlas. For shaders' patterns.
    Vec2 local{0.0f};
};

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// Triangles in the order they are to be drawn. Neighbours that are drawn alike share a batch. The list only points
/// at textures, materials and values, which must outlive the frame's drawing.
class DrawList {
public:
    /// How triangles are drawn.
    struct Style {
        /// With none, the texture times the colour, unlit.
        const Material* material = nullptr;
        /// Take precedence over the material's.
        const ShaderValues* values = nullptr;
        MaskInteraction maskInteraction = MaskInteraction::None;
        int maskGroup = 0;
        /// In pixels of the target, from its bottom left corner.
        std::optional<Rect> clip;

        bool operator==(const Style&) const = default;
    };

    struct Batch {
        Style style;
        TextureRef texture;
        /// Every pixel is solid, so that blending can be left out.
        bool opaque = false;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        /// Round its vertices, and the sum of its triangles' areas, both where the list puts them.
        Rect bounds;
        float area = 0.0f;
        /// One of its vertices has a colour other than white, which the shader must then multiply by.
        bool tinted = false;
        /// The most of its texture, as area in texture coordinates, that one of its triangles shows on a unit of its
        /// own area: how far the art is shrunk where it is shrunk most.
        float uvPerArea = 0.0f;
    };

    // Both apply to whatever is added next.
    Style style;
    Affine transform;
    /// The sorting layer and order of the first renderer that shows what was drawn behind it in this picture, before
    /// which the picture so far is copied. Art may go undrawn where what is drawn after it hides it only if that is
    /// drawn before the copy.
    std::optional<std::pair<SortingLayer, int>> firstCopy;

    /// Either winding is drawn. `indices` count from the first of `vertices`.
    void AddTriangles(TextureRef texture, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                      Color tint = kWhite);
    /// For triangles that share vertices but not a texture: pass the result to AddIndices as `base`.
    uint32_t AddVertices(std::span<const Vertex> vertices, Color tint = kWhite);
    /// A triangle that names a vertex which is not there is left out.
    void AddIndices(TextureRef texture, uint32_t base, std::span<const uint32_t> indices, bool opaque = false);
    /// The corners go round the quad.
    void AddQuad(TextureRef texture, std::span<const Vertex, 4> corners, bool opaque = false);
    void AddRect(TextureRef texture, const Rect& rect, const Rect& uv, Color color);

    /// At its own size, with its pivot on the origin.
    void AddSprite(const Sprite& sprite, Color color);
    void AddStretched(const Sprite& sprite, const Rect& rect, Color color);
    /// The corners keep their size, times `scale`; the edges and the middle stretch to fill `rect`.
    void AddSliced(const Sprite& sprite, const Rect& rect, Color color, float scale = 1.0f);
    /// As sliced, but the edges and the middle repeat.
    void AddTiled(const Sprite& sprite, const Rect& rect, Color color, float scale = 1.0f);

    /// Keeps the memory, so that a steady frame allocates nothing.
    void Clear();
    /// Keeps what is added next out of the last batch.
    void EndBatch() { _batchIsOpen = false; }

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    /// A stretch of one axis of a sprite, measured from the sprite's lower edge, and where it is drawn.
    struct Span {
        float sourceFrom, sourceTo;
        float from, to;
    };

    void AddNinePatch(const Sprite& sprite, const Rect& rect, Color color, float scale, bool repeat);
    /// The solid parts of the sprite's cover, or the rest.
    void AddPatch(const Sprite& sprite, const Span& x, const Span& y, const Rect& whole, Color color, bool solid);
    void ExtendBatch(TextureRef texture, bool opaque, size_t indexCount);

    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<Span> _columns;
    std::vector<Span> _rows;
    bool _batchIsOpen = false;
};
