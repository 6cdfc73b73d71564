#pragma once

#include "engine/scene/component.h"

/// Gives an object of a canvas a rectangle, anchored in its parent's. The position that content gives the object is
/// measured from its anchor. An object without this component has the same rectangle as its parent.
class RectTransform : public Component {
public:
    static void Describe(Schema<RectTransform>& schema);

    /// The rectangle of any object of a canvas, in that object's own space.
    static Rect Of(const SceneObject& object);

    Rect LocalRect() const;
    /// On a screen canvas, in screen pixels.
    Rect WorldRect() const { return Object().ToWorld().Bounds(LocalRect()); }

    /// From the anchor to the pivot.
    Vec2 AnchoredPosition() const { return Object().LocalPosition() - _anchorPoint; }
    void SetAnchoredPosition(Vec2 position);
    /// Becomes a child of `parent`, keeping its local scale.
    void AttachTo(SceneObject& parent, Vec2 anchoredPosition = Vec2(0.0f));

    // Fractions of the parent's rectangle. Where they differ, this one stretches with it.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    /// Where in the rectangle the object's position lies.
    Vec2 pivot{0.5f};
    /// Added to the distance between the anchors.
    Vec2 size{0.0f};

private:
    void OnEnable() override { FollowAnchor(); }
    void LateUpdate() override { FollowAnchor(); }

    Rect AnchorRect() const;
    Vec2 AnchorPoint() const;
    void FollowAnchor();

    Vec2 _anchorPoint{0.0f};  // in the parent's space, as last added to the object's position
};
