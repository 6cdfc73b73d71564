#include "game/dressing/terrain.h"

#include "engine/assets/image_page.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

REGISTER_COMPONENT(Terrain);

namespace {

/// No trim reaches further than this beyond the outline.
constexpr float kTrimReach = 0.7f;
/// A mesh that has not been drawn for this long, not even ahead of the camera, lies far behind: it goes, and is built
/// again should the camera come back.
constexpr uint64_t kFramesKept = 3600;

/// Every piece, in the scene or not: finding them through the scene would walk all of it for each piece first drawn.
std::vector<Terrain*>& Pieces() {
    static std::vector<Terrain*> pieces;
    return pieces;
}

/// Where a walk of the scene from its roots meets the object, or nothing if the walk never does.
std::optional<std::vector<size_t>> PlaceInScene(const SceneObject& object) {
    std::vector<size_t> place;
    const SceneObject* at = &object;
    for (; at->Parent(); at = at->Parent()) {
        const std::span<SceneObject* const> siblings = at->Parent()->Children();
        place.push_back(std::find(siblings.begin(), siblings.end(), at) - siblings.begin());
    }
    const std::span<SceneObject* const> roots = World::Get().Roots();
    const auto root = std::find(roots.begin(), roots.end(), at);
    if (root == roots.end()) return std::nullopt;
    place.push_back(root - roots.begin());
    std::reverse(place.begin(), place.end());
    return place;
}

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

Terrain::Terrain() { Pieces().push_back(this); }

// From the back, where a scene that is being taken down finds each at once.
Terrain::~Terrain() { Pieces().erase(std::find(Pieces().rbegin(), Pieces().rend(), this).base() - 1); }

void Terrain::OnLoaded() {
    Require(points.size() >= 3, "an outline needs three points");
    for (const Sprite* sprite : {theme->fill, theme->top, theme->side, theme->underside}) {
        Require(!sprite || sprite->page->repeats, "the fill and the strips need data-wrap=\"repeat\"");
    }
    _bounds = Outline(points).Bounds().Grown(kTrimReach);
}

void Terrain::Draw(DrawList& list) {
    _lastDrawn = Time::Frame();
    if (!_mesh) {
        // Memory grows only here, so here is where the meshes far behind go.
        for (Terrain* other : Pieces()) {
            if (other->_lastDrawn + kFramesKept < _lastDrawn) other->_mesh.reset();
        }
        _mesh = TerrainMesh::Build(*theme, WorldOutline(), Neighbours());
        _fromWorld = Object().ToWorld().Inverse();
    }
    list.transform = list.transform * _fromWorld;
    _mesh->fill.Draw(list, color);
    _mesh->trim.Draw(list, color);
}

std::span<Terrain* const> Terrain::All() { return Pieces(); }

void Terrain::AddSolidBoxes(std::vector<Rect>& boxes) const {
    if (!theme->fill || !theme->fill->opaque || color.a < 1.0f || &SharedMaterial() != &Material::Lit() ||
        maskInteraction != MaskInteraction::None) {
        return;
    }
    // The fill covers the whole outline, and its trims are drawn over it.
    for (const Outline::Trapezoid& slice : WorldOutline().Slices(0.0f)) {
        boxes.push_back(
            {{std::max(slice[0].x, slice[3].x), slice[0].y}, {std::min(slice[1].x, slice[2].x), slice[2].y}});
    }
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
    // In the scene's order, which the joins depend on.
    std::vector<std::pair<std::vector<size_t>, const Terrain*>> found;
    for (const Terrain* other : Pieces()) {
        if (other == this || !other->joins || other->theme != theme || !other->Bounds().Overlaps(reach)) continue;
        if (auto place = PlaceInScene(other->Object())) found.emplace_back(std::move(*place), other);
    }
    std::sort(found.begin(), found.end());
    for (const auto& [place, other] : found) outlines.push_back(other->WorldOutline());
    return outlines;
}
