#pragma once

#include "engine/render/listed.h"
#include "engine/render/render_texture.h"

/// Looks at the world flat on, from its object's place and turn. The main camera draws to the screen. Another draws
/// into its target texture, in the frames in which that is shown, or when it is told to.
class Camera : public Listed<Camera> {
public:
    static void Describe(Schema<Camera>& schema);

    /// Of the enabled cameras that have no target texture, the first with the greatest depth. Nothing if there is none.
    static Camera* Main();

    /// Draws into the target texture now, enabled or not.
    void Render();

    /// Of the target texture, or else of the screen.
    Vec2 PixelSize() const;
    /// In pixels from the bottom left corner.
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 pixel) const;
    /// Around all that it sees.
    Rect Bounds() const { return ClipToWorld(PixelSize()).Bounds({Vec2(-1.0f), Vec2(1.0f)}); }
    /// From the square between -1 and 1 to what it sees in a picture of that size.
    Affine ClipToWorld(Vec2 pixelSize) const;

    /// Half the height of the view, in world units.
    float orthographicSize = 3.0f;
    Color backgroundColor = kBlack;
    /// The layers whose renderers it sees. Lights and shadows reach every camera.
    LayerMask cullingMask = LayerMask::All();
    int depth = 0;
    std::shared_ptr<RenderTexture> targetTexture;
};
