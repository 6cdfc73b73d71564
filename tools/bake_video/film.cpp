/*
 * Draws a film at a given time. Film::Draw fills the frame with the background and lays the layers
 * over it in their order, so a later layer covers an earlier one. DrawLayer goes through the
 * frame's pixels within the sprite's bounds, maps each one back into the sprite and blends in what
 * Sample finds there.
 */
#include "tools/bake_video/film.h"

#include <fmt/core.h>

namespace bake {
namespace {

// Outside the bitmap all is transparent, so sprite edges fade out instead of repeating.
Vec4 TexelAt(const Bitmap& bitmap, int x, int y) {
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return Vec4(0.0f);
    const Texel texel = bitmap.At(x, y);
    return Vec4(texel.r, texel.g, texel.b, texel.a) / 255.0f;
}

Vec4 Sample(const Bitmap& bitmap, Vec2 point) {
    // Texel centres lie at halves: x = 3.75 gives corner 3 and share 0.25, so a quarter of texel 4
    // and the rest of texel 3.
    const Vec2 corner = glm::floor(point - 0.5f);
    const Vec2 share = point - 0.5f - corner;
    const glm::ivec2 at(corner);
    const auto row = [&](int y) { return glm::mix(TexelAt(bitmap, at.x, y), TexelAt(bitmap, at.x + 1, y), share.x); };
    return glm::mix(row(at.y), row(at.y + 1), share.y);
}

void DrawLayer(Frame& frame, const Film::Layer& layer, const Cutout& sprite, float time) {
    const float alpha = Clamp01(layer.alpha.Evaluate(time));
    if (alpha == 0) return;
    const Vec2 pivot(sprite.pivot[0], sprite.pivot[1]);
    const Vec2 size(frame.width, frame.height);
    const Vec2 place = size / 2.0f + layer.position + Vec2(layer.x.Evaluate(time), layer.y.Evaluate(time));
    // The right-hand part acts first and brings the pivot to the origin, so the sprite turns and
    // scales about it.
    const Affine toFrame = Affine::From(place, layer.rotation.Evaluate(time), Vec2(layer.scale.Evaluate(time))) *
                           Affine{.origin = Vec2(sprite.offset[0], sprite.offset[1]) - pivot};
    const Affine toSprite = toFrame.Inverse();

    const Rect bounds = toFrame.Bounds({Vec2(0.0f), Vec2(sprite.bitmap.width, sprite.bitmap.height)});
    // Rounds outwards and clips to the frame: bounds from 10.3 to 20.2 cover pixels 10 to 20.
    const glm::ivec2 first(glm::clamp(bounds.min, Vec2(0.0f), size));
    const glm::ivec2 end(glm::clamp(glm::ceil(bounds.max), Vec2(0.0f), size));
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Vec4 color = Sample(sprite.bitmap, toSprite.Point(Vec2(x, y) + 0.5f)) * alpha;
            // Here y points up, but the top row is stored first.
            Vec3& pixel = frame.pixels[(frame.height - 1 - y) * frame.width + x];
            // The colour is added without its alpha, so texels must hold colours already
            // multiplied by it.
            pixel = pixel * (1 - color.a) + Vec3(color);
        }
    }
}

}  // namespace

void Film::Layer::Describe(Schema<Layer>& schema) {
    schema.Field("sprite", &Layer::sprite).Required();
    schema.Field("position", &Layer::position);
    schema.Field("delay", &Layer::delay);
    schema.Field("x", &Layer::x);
    schema.Field("y", &Layer::y);
    schema.Field("rotation", &Layer::rotation);
    schema.Field("scale", &Layer::scale);
    schema.Field("alpha", &Layer::alpha);
}

void Film::Describe(Schema<Film>& schema) {
    schema.Field("size", &Film::size);
    schema.Field("seconds", &Film::seconds).Required();
    schema.Field("frameRate", &Film::frameRate);
    schema.Field("background", &Film::background);
    schema.Field("layers", &Film::layers).Required();
    schema.Field("soundtrack", &Film::soundtrack);
}

Frame Film::Draw(const std::vector<Cutout>& sprites, float time) const {
    Frame frame{.width = static_cast<int>(size.x), .height = static_cast<int>(size.y)};
    frame.pixels.assign(static_cast<size_t>(frame.width) * frame.height, Vec3(background));
    for (const Layer& layer : layers) {
        const auto sprite = std::find_if(sprites.begin(), sprites.end(),
                                         [&](const Cutout& candidate) { return candidate.name == layer.sprite; });
        if (sprite == sprites.end()) throw ContentError(fmt::format("the drawing has no sprite \"{}\"", layer.sprite));
        // With a delay of 2, the curves are read at 0 when the film is at 2 seconds.
        DrawLayer(frame, layer, *sprite, time - layer.delay);
    }
    return frame;
}

}  // namespace bake
