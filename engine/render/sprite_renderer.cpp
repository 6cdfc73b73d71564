/*
 * Draws a sprite in one of three modes and works out the rectangle it covers. Bounds and drawing
 * share LocalBounds and DrawTransform, so what is culled matches what is drawn.
 */
#include "engine/render/sprite_renderer.h"

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Extends<Renderer>();
    schema.Property("sprite", &SpriteRenderer::GetSprite, &SpriteRenderer::SetSprite);
    schema.Property("drawMode", &SpriteRenderer::DrawMode, &SpriteRenderer::SetDrawMode);
    schema.Property("size", &SpriteRenderer::Size, &SpriteRenderer::SetSize);
    schema.Property("flipX", &SpriteRenderer::FlipX, &SpriteRenderer::SetFlipX);
    schema.Property("flipY", &SpriteRenderer::FlipY, &SpriteRenderer::SetFlipY);
    // A plain field, unlike those above whose setters refresh the bounds: it does not alter them.
    schema.Field("tileScale", &SpriteRenderer::tileScale);
}

Rect SpriteRenderer::LocalBounds() const {
    if (_sprite && _drawMode == SpriteDrawMode::Simple) return _sprite->Bounds();
    const Vec2 pivot = _sprite ? _sprite->pivot : Vec2(0.5f);
    // Puts the pivot at the origin: pivot (0.5, 0) and size (2, 4) give (-1, 0) to (1, 4).
    return {-pivot * _size, (1.0f - pivot) * _size};
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!_sprite) return;
    switch (_drawMode) {
        case SpriteDrawMode::Simple: return list.AddSprite(*_sprite, color);
        case SpriteDrawMode::Sliced: return list.AddSliced(*_sprite, LocalBounds(), color, tileScale);
        case SpriteDrawMode::Tiled: return list.AddTiled(*_sprite, LocalBounds(), color, tileScale);
    }
}

// Mirrors about the object's origin, leaving the object's own transform as it was.
Affine SpriteRenderer::DrawTransform() const {
    const Affine& place = Object().ToWorld();
    return {_flipX ? -place.x : place.x, _flipY ? -place.y : place.y, place.origin};
}
