#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/renderer.h"

/// A ribbon through a list of points. Its width is in world units, whatever the object's scale.
class LineRenderer : public Renderer {
public:
    static void Describe(Schema<LineRenderer>& schema);

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);
    int PointCount() const { return static_cast<int>(_points.size()); }
    /// New points are at the origin.
    void SetPointCount(int count);
    // An index that is not there abandons the caller.
    Vec2 Point(int index) const { return _points.at(index); }
    void SetPoint(int index, Vec2 point);

    float startWidth = 0.05f;
    float endWidth = 0.05f;
    Color startColor = kWhite;
    Color endColor = kWhite;
    /// Otherwise the points are in the object's own space.
    bool useWorldSpace = false;
    /// Repeated in its own proportions, with its x along the line. With none the line is plain, with smooth edges.
    const Sprite* sprite = nullptr;

private:
    /// A cut across the ribbon.
    struct Rib {
        Vec2 center;
        Vec2 side;
        /// Along the line.
        float distance;
    };

    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;
    Affine DrawTransform() const override { return {}; }

    Vec2 WorldPoint(size_t index) const;
    void FindRibs();
    void DrawPiece(DrawList& list, const Rib& from, const Rib& to, float fromU, float toU) const;

    std::vector<Vec2> _points;
    std::vector<Rib> _ribs;
};
