#pragma once

#include "engine/render/renderer.h"

/// The root of an interface that stands in the world and is sorted like a sprite. It is unlit and takes no pointer.
/// Its object's scale turns canvas units into world units, and its RectTransform must enclose what it shows.
class WorldCanvas : public Renderer {
public:
    static void Describe(Schema<WorldCanvas>& schema);

private:
    void OnLoaded() override;
    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;
};
