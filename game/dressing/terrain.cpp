#include "game/dressing/terrain.h"

#include "engine/assets/image_page.h"
#include "engine/scene/world.h"

REGISTER_COMPONENT(Terrain);

namespace {

/// No trim reaches further than this beyond the outline.
constexpr float kTrimReach = 0.7f;

}  // namespace

void TerrainTheme::Describe(Schema<TerrainTheme>& schema) {
    schema.Field("fill", &TerrainTheme::fill).Required();
    schema.Field("top", &TerrainTheme::top);
    schema.Field("side", &TerrainTheme::side);
    schema.Field("underside", &TerrainTheme::underside);
    schema.Field("corner", &TerrainTheme::corner);
    schema.Field("depthColor", &TerrainTheme::depthColor);
    schema.Field("fade", &TerrainTheme::fade);
}

void Terrain::Describe(Schema<Terrain>& schema) {
    schema.Extends<Renderer>();
    schema.Field("theme", &Terrain::theme).Required();
    schema.Field("points", &Terrain::points);
    schema.Field("joins", &Terrain::joins);
}

void Terrain::OnLoaded() {
    Require(points.size() >= 3, "an outline needs three points");
    for (const Sprite* sprite : {theme->fill, theme->top, theme->side, theme->underside}) {
        Require(!sprite || sprite->page->repeats, "the fill and the strips need data-wrap=\"repeat\"");
    }
    _bounds = Outline(points).Bounds().Grown(kTrimReach);
}

void Terrain::Draw(DrawList& list) {
    if (!_mesh) {
        _mesh = TerrainMesh::Build(*theme, WorldOutline(), Neighbours());
        _fromWorld = Object().ToWorld().Inverse();
    }
    list.transform = list.transform * _fromWorld;
    _mesh->fill.Draw(list, color);
    _mesh->trim.Draw(list, color);
}

Outline Terrain::WorldOutline() const {
    std::vector<Vec2> corners;
    for (const Vec2 point : points) corners.push_back(Object().PointToWorld(point));
    return Outline(std::move(corners));
}

std::vector<Outline> Terrain::Neighbours() const {
    std::vector<Outline> outlines;
    if (!joins) return outlines;
    const Rect reach = Bounds().Grown(theme->fade);
    for (const Terrain* other : World::Get().FindAll<Terrain>(/*includeInactive=*/true)) {
        if (other != this && other->joins && other->theme == theme && other->Bounds().Overlaps(reach)) {
            outlines.push_back(other->WorldOutline());
        }
    }
    return outlines;
}
