#pragma once

#include "engine/scene/component.h"

class DrawList;

/// Something that a canvas draws in its object's rectangle. Parents are drawn before their children.
class Graphic : public Component {
public:
    /// Where a canvas is being drawn.
    struct Surface {
        DrawList& list;
        /// From the world to the list's space.
        Affine fromWorld;
        /// Of the list's space. None when that space is the picture's own pixels.
        std::optional<float> pixelsPerUnit;
    };

    static void Describe(Schema<Graphic>& schema);

    /// Draws the graphics on `root` and below it, as far as the next canvas.
    static void DrawTree(const SceneObject& root, const Surface& surface, Color shade = kWhite);

    Rect LocalRect() const;

    Color color = kWhite;
    /// Multiplies the colour. The selectable that this graphic belongs to sets it.
    Color tint = kWhite;
    /// Keeps the pointer from whatever lies beneath.
    bool raycastTarget = false;

private:
    static void DrawBranch(const SceneObject& object, const Surface& surface, Color shade);

    /// The list's transform is already the object's. `shade` multiplies every colour.
    virtual void Draw(const Surface& surface, Color shade) = 0;
};
