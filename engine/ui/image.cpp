/*
 * Draws a picture or plain colour over a rectangle, whole or partly filled. Draw sets the material
 * on the shared list and then takes one of two paths: DrawWhole for a full image, or DrawFilled,
 * which cuts the unit square into convex pieces and turns those into triangles. Both use the
 * rectangle from DrawnRect, which may shrink it to keep the picture's shape.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"

REGISTER_COMPONENT(Image);

namespace {

constexpr float kCanvasUnitsPerSpriteUnit = 160.0f;
constexpr Rect kWhole{Vec2(0.0f), Vec2(1.0f)};

/// A convex piece of the unit square.
struct Piece {
    void Add(Vec2 point) { points[count++] = point; }

    /// What lies on the side of the line through `origin` that `normal` points to.
    Piece Cut(Vec2 origin, Vec2 normal) const {
        Piece kept;
        for (size_t i = 0; i < count; ++i) {
            const Vec2 from = points[i];
            const Vec2 to = points[(i + 1) % count];
            const float fromSide = Dot(from - origin, normal);
            const float toSide = Dot(to - origin, normal);
            // A corner exactly on the line is kept, and its zero product adds no crossing, so it
            // does not appear twice.
            if (fromSide >= 0.0f) kept.Add(from);
            // With sides of 0.25 and -0.75 the crossing lies 0.25 / (0.25 + 0.75), a quarter, of
            // the way along the edge.
            if (fromSide * toSide < 0.0f) kept.Add(LerpUnclamped(from, to, fromSide / (fromSide - toSide)));
        }
        return kept;
    }

    // Add does not check for room. Cutting a convex piece adds at most one corner, so four corners
    // cut twice make at most six.
    std::array<Vec2, 8> points{};
    size_t count = 0;
};

/// The filled part of `area`. More than half a turn is not convex, so there may be two pieces.
std::array<Piece, 2> FilledPieces(const Rect& area, Image::FillMethod method, float amount) {
    const Piece all{{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}}, 4};
    // Only one coordinate of the origin matters here, since the normal lies along the other axis.
    // At 0.25 this keeps everything up to a quarter of the width. The second piece stays empty and
    // draws nothing.
    if (method == Image::FillMethod::Horizontal) return {all.Cut(Vec2(amount), kLeft)};
    if (method == Image::FillMethod::Vertical) return {all.Cut(Vec2(amount), kDown)};

    const Vec2 middle(0.5f);
    // The normal points back to the part that the hand has swept. At 0.25 it has turned from left
    // to up, which leaves the top right quarter of the square; at 0.75 it points down, which adds
    // the lower left quarter to the whole right half.
    const Vec2 behindHand = Rotated(kLeft, -360.0f * amount);
    if (amount <= 0.5f) return {all.Cut(middle, kRight).Cut(middle, behindHand)};
    return {all.Cut(middle, kRight), all.Cut(middle, kLeft).Cut(middle, behindHand)};
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
    schema.Extends<Graphic>();
    schema.Field("sprite", &Image::sprite);
    schema.Field("overrideSprite", &Image::overrideSprite);
    schema.Property(
        "renderTexture", [](Image&) { return std::shared_ptr<RenderTexture>(); },
        [](Image& self, std::shared_ptr<RenderTexture> target) { self.texture = std::move(target); });
    schema.Field("preserveAspect", &Image::preserveAspect);
    schema.Field("borderScale", &Image::borderScale);
    schema.Field("fillMethod", &Image::fillMethod);
    schema.Field("fillAmount", &Image::fillAmount);
    schema.Field("material", &Image::material);
}

void Image::Draw(const Surface& surface, Color shade) {
    const Color drawnColor = color * shade;
    if (drawnColor.a <= 0.0f || fillAmount <= 0.0f) return;

    DrawList& list = surface.list;
    // The list is shared with the graphics drawn after this one, so its style is put back at the
    // end.
    const DrawList::Style outerStyle = list.style;
    list.style.material = material.Get();
    list.style.values = material ? &values : nullptr;
    if (fillAmount < 1.0f) {
        DrawFilled(list, DrawnRect(), drawnColor);
    } else {
        DrawWhole(list, DrawnRect(), drawnColor);
    }
    list.style = outerStyle;
}

void Image::DrawWhole(DrawList& list, const Rect& rect, Color drawnColor) const {
    if (texture || !ShownSprite()) {
        list.AddRect(texture.get(), rect, kWhole, drawnColor);
    } else {
        list.AddSliced(*ShownSprite(), rect, drawnColor, borderScale * kCanvasUnitsPerSpriteUnit);
    }
}

void Image::KeepReady() const {
    DrawList art;
    art.style.material = material.Get();
    // Half faded in, so that it is drawn tinted, as it is the first time that it shows; and over all of the unseen
    // picture that it is drawn in.
    DrawWhole(art, {Vec2(-1.0f), Vec2(1.0f)}, WithAlpha(color, color.a * 0.5f));
    RenderSystem::Get().KeepReady(std::move(art), material);
}

Rect Image::DrawnRect() const {
    const Rect rect = LocalRect();
    if (!preserveAspect || !(texture || ShownSprite())) return rect;
    // A texture goes before a sprite here, as it does in drawing. A 50 by 50 picture in a 200 by
    // 100 rectangle has room for 4 and 2 times its size; the smaller wins, so it is drawn 100 by
    // 100 in the middle.
    const Vec2 shape = texture ? Vec2(texture->Width(), texture->Height()) : ShownSprite()->size;
    const Vec2 room = rect.Size() / shape;
    return Rect::Around(rect.Center(), shape * std::min(room.x, room.y));
}

void Image::DrawFilled(DrawList& list, const Rect& rect, Color drawnColor) const {
    const Sprite* shown = texture ? nullptr : ShownSprite();
    Rect area = kWhole;
    // The sprite's quad is measured from its pivot, and this turns it into shares of the full
    // sprite, so that art covering only part of it is cut at the right place. With size 4, pivot
    // 0.5 and an edge at -1, the share is 0.25; vertexAt reverses this to find the texture
    // coordinate.
    if (shown) area = {shown->quad.min / shown->size + shown->pivot, shown->quad.max / shown->size + shown->pivot};
    const TextureRef source = shown ? TextureRef(shown->page) : TextureRef(texture.get());

    const auto vertexAt = [&](Vec2 share) {
        const Vec2 uv = shown ? shown->UvAt((share - shown->pivot) * shown->size) : share;
        return Vertex{rect.min + share * rect.Size(), uv, drawnColor, share};
    };
    constexpr std::array<uint32_t, 3> kTriangle{0, 1, 2};
    for (const auto& [points, count] : FilledPieces(area, fillMethod, fillAmount)) {
        // A fan from the first corner, which works because the piece is convex: four corners give
        // 0-1-2 and 0-2-3. Fewer than three give nothing.
        for (size_t i = 2; i < count; ++i) {
            const std::array corners{vertexAt(points[0]), vertexAt(points[i - 1]), vertexAt(points[i])};
            list.AddTriangles(source, corners, kTriangle);
        }
    }
}
