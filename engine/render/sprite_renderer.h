#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/renderer.h"

/// Simple draws the sprite at its own size. The others fill `size`: Sliced stretches all but the sprite's border,
/// which is all of it if it has none, and Tiled repeats it.
enum class SpriteDrawMode { Simple, Sliced, Tiled };

/// Shows one sprite. With none it draws nothing, but cameras still see it as a rectangle of `size`.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { Reshape(_sprite, sprite); }
    SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { Reshape(_drawMode, mode); }
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { Reshape(_size, size); }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { Reshape(_flipX, flip); }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { Reshape(_flipY, flip); }

    /// Scales a sliced sprite's border and a tiled sprite's tiles.
    float tileScale = 1.0f;

protected:
    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;
    Affine DrawTransform() const override;

private:
    template <class T>
    void Reshape(T& field, T value) {
        field = value;
        InvalidateBounds();
    }

    const Sprite* _sprite = nullptr;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vec2 _size{1.0f};
    bool _flipX = false;
    bool _flipY = false;
};
