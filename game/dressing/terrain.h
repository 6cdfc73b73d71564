#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "game/dressing/terrain_mesh.h"

/// Draws ground or a back wall from its outline. Pieces of one theme that touch are drawn as one.
class Terrain : public Renderer {
public:
    static void Describe(Schema<Terrain>& schema);

    Terrain();
    ~Terrain() override;

    /// Every piece, in the scene or not.
    static std::span<Terrain* const> All();
    /// Boxes in the world that its fill surely hides of all that is drawn before it, if the fill is solid. Some may be
    /// empty.
    void AddSolidBoxes(std::vector<Rect>& boxes) const;

private:
    void OnLoaded() override;
    Rect LocalBounds() const override { return _bounds; }
    void Draw(DrawList& list) override;

    Outline WorldOutline() const;
    std::vector<Outline> Neighbours() const;

    Asset<TerrainTheme> theme;
    std::vector<Vec2> points;
    /// Clear it for a piece that moves or goes away, which must keep its own edges and leave others theirs.
    bool joins = true;

    Rect _bounds;
    /// Made when first drawn, in the world as it was then: `_fromWorld` brings it back to the object.
    std::optional<TerrainMesh> _mesh;
    Affine _fromWorld;
    /// The frame.
    uint64_t _lastDrawn = 0;
};
