#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/codec.h"
#include "engine/scene/math.h"

class ImagePage;

/// A picture on a page of an atlas. Sprites never change and last as long as the program, so a `const Sprite*` may
/// be kept anywhere. Lengths are in world units, and y runs up both in the world and on the page.
struct Sprite {
    static constexpr size_t kMaxOutlineCorners = 8;

    /// The margins that keep their size when the sprite is sliced.
    struct Border {
        float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
    };

    /// The sprite called "<folder>/<name>". Throws ContentError if there is none.
    static const Sprite& Named(std::string_view name);

    /// The whole frame, clear margins included, with the pivot on the origin.
    Rect Bounds() const { return {-pivot * size, (1.0f - pivot) * size}; }
    /// Where a point of `quad` lies on the page.
    Vec2 UvAt(Vec2 point) const { return uv.min + (point - quad.min) / quad.Size() * uv.Size(); }

    std::string name;
    const ImagePage* page = nullptr;
    float pixelsPerUnit = 0.0f;
    Vec2 size{0.0f};
    /// As a fraction of `size`, from the bottom left.
    Vec2 pivot{0.5f};
    /// Bounds() less its clear margins. A sprite that has a border or repeats is never trimmed.
    Rect quad;
    /// Where `quad` lies on the page.
    Rect uv;
    /// Disjoint parts of `quad` that hold all that is drawn. Drawing only these spares the fill of a large sprite's
    /// holes. A small sprite has just one, `quad` itself.
    std::vector<Rect> cover;
    /// How many of `cover`, from its start, are solid, with no clear pixel near enough to be filtered in.
    size_t solidCover = 0;
    /// Corners of a convex shape, counter-clockwise, that holds all that a small sprite shows in less than `quad`.
    /// Empty where `quad` is as good.
    std::vector<Vec2> outline;
    Border border;
    /// Every pixel of `quad` is solid.
    bool opaque = false;
};

/// Content writes a sprite's name; null or the empty text is no sprite.
template <>
struct Codec<const Sprite*> {
    static void Read(const Sprite*& out, const Value& value, const ReadContext& context);
    static Value Write(const Sprite* sprite);
};
