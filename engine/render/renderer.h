#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/component.h"

/// Anything that cameras draw. Renderers are drawn by sorting layer, then by sorting order, then from greater z to
/// lesser, then in the scene's order. One that no camera sees costs nothing until it moves.
///
/// A subclass gives LocalBounds and Draw, and calls InvalidateBounds when the first changes. If it overrides
/// OnEnable, OnDisable, OnDestroy or OnTransformChanged it must call the base.
class Renderer : public Component {
public:
    static void Describe(Schema<Renderer>& schema);

    /// In the world.
    Rect Bounds() const { return DrawTransform().Bounds(LocalBounds()); }
    /// An enabled camera saw it in the last frame. Changes reach OnBecameVisible and OnBecameInvisible.
    bool IsVisible() const { return _visible; }

    /// Its `values` are shown by every renderer that uses it.
    const Material& SharedMaterial() const { return material ? *material : Material::Lit(); }

    // What its shader gets: its own value, else its material's, else the global one.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const { return GetVector(name); }

    /// With none, it is lit and plain.
    Asset<Material> material;
    /// For this renderer alone. Having any keeps it out of its neighbours' batch.
    ShaderValues values;
    Color color = kWhite;
    SortingLayer sortingLayer;
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;
    /// From 0 to 7. A mask acts only on the renderers of its own group.
    int maskGroup = 0;

protected:
    virtual Rect LocalBounds() const = 0;
    /// Adds its triangles, tinted with `color`. The list already has its style and its transform. Headless runs
    /// hardly ever draw, so this must change nothing that play depends on.
    virtual void Draw(DrawList& list) = 0;
    /// From the space of LocalBounds and Draw to the world.
    virtual Affine DrawTransform() const { return Object().ToWorld(); }
    /// Once in every frame in which a camera sees it, headless too, before anything is drawn.
    virtual void OnSeen() {}
    /// It is drawn into its mask group and not into the picture.
    virtual bool IsMask() const { return false; }

    void InvalidateBounds();

    void OnEnable() override { InvalidateBounds(); }
    void OnDisable() override { InvalidateBounds(); }
    void OnDestroy() override;
    void OnTransformChanged() override { InvalidateBounds(); }

private:
    friend class RendererIndex;
    friend class ViewBuilder;

    static inline uint64_t _madeSoFar = 0;

    uint64_t _sceneOrder = _madeSoFar++;
    std::optional<uint32_t> _slot;
    uint64_t _lastSeen = 0;
    bool _boundsAreStale = false;
    bool _visible = false;
};
