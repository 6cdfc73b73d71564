#include "game/dressing/backdrop.h"

#include "engine/assets/image_page.h"
#include "engine/render/camera.h"
#include "game/dressing/terrain.h"

REGISTER_COMPONENT(Backdrop);

namespace {

/// Tiles are laid this far beyond the main camera's view, for the cameras that make reflections of it.
constexpr float kViewMargin = 3.0f;

/// What a solid piece hides is taken this far inside its edges, well over a pixel in the widest view, so that no
/// pixel at its edge goes undrawn; and a box that is left narrower than this is not worth the cuts.
constexpr float kHiddenMargin = 0.1f;

bool HasArea(const Rect& rect) { return rect.min.x < rect.max.x && rect.min.y < rect.max.y; }

}  // namespace

void Backdrop::Describe(Schema<Backdrop>& schema) {
    schema.Extends<Renderer>();
    schema.Field("sprite", &Backdrop::sprite).Required();
    schema.Field("size", &Backdrop::size);
    schema.Field("distance", &Backdrop::distance);
    schema.Field("offset", &Backdrop::offset);
    schema.Field("drift", &Backdrop::drift);
    schema.Field("singleRow", &Backdrop::singleRow);
    schema.Field("feather", &Backdrop::feather);
}

void Backdrop::OnLoaded() {
    Require(sprite && sprite->page->repeats, "the sprite needs data-wrap=\"repeat\"");
    Require(HasArea(LocalBounds()), "the size must be above 0");
    feather = Clamp(feather, 0.0f, size.x * 0.5f);
}

void Backdrop::Draw(DrawList& list) {
    const Camera* camera = Camera::Main();
    if (!camera) return;

    Vec2 origin = offset + camera->Position() * distance + kRight * (drift * Time::Now()) - Position();
    Vec2 tileSize = sprite->size;
    if (singleRow) {
        origin.y = 0.0f;
        tileSize.y = size.y;
    }

    const Rect view = Rect::Around(camera->Position() - Position(), camera->Bounds().Size()).Grown(kViewMargin);
    FindHidden(view, list);
    const std::array cuts{0.0f, feather, size.x - feather, size.x};
    for (size_t i = 1; i < cuts.size(); ++i) {
        const Rect area = view.Intersection({{cuts[i - 1], 0.0f}, {cuts[i], size.y}});
        if (HasArea(area)) DrawTiles(list, area, origin, tileSize);
    }
}

void Backdrop::FindHidden(const Rect& view, const DrawList& list) {
    _hidden.clear();
    const Rect worldView{view.min + Position(), view.max + Position()};
    const auto drawnAfter = [&](const Terrain& piece) {
        const std::pair place(piece.sortingLayer, piece.sortingOrder);
        return place > std::pair(sortingLayer, sortingOrder) && (!list.firstCopy || place < *list.firstCopy);
    };
    // A camera that draws this but not the piece would find it missing.
    const auto seenAlongside = [&](const Terrain& piece) {
        return std::ranges::all_of(Camera::All(), [&](const Camera* camera) {
            return !camera->cullingMask.Has(Object().Layer()) || camera->cullingMask.Has(piece.Object().Layer());
        });
    };
    _boxes.clear();
    for (const Terrain* piece : Terrain::All()) {
        if (piece->IsLive() && drawnAfter(*piece) && piece->Bounds().Overlaps(worldView) && seenAlongside(*piece)) {
            piece->AddSolidBoxes(_boxes);
        }
    }
    for (const Rect& box : _boxes) {
        const Rect hidden = Rect{box.min - Position(), box.max - Position()}.Grown(-kHiddenMargin).Intersection(view);
        if (HasArea(hidden.Grown(-kHiddenMargin))) _hidden.push_back(hidden);
    }
}

void Backdrop::DrawTiles(DrawList& list, const Rect& area, Vec2 origin, Vec2 tileSize) const {
    // A repeating sprite has its page to itself, and the page wraps: a solid one fills the whole area with one quad,
    // which spares the rasteriser the seams between tiles and boxes, where it would shade pixels twice. It is left
    // whole, with no holes where walls hide it: the device makes more of one quad that holds the whole picture than
    // the holes would spare, in the factory's views for one.
    if (sprite->opaque && sprite->uv == Rect{Vec2(0.0f), Vec2(1.0f)}) {
        return DrawPatch(list, area, {(area.min - origin) / tileSize, (area.max - origin) / tileSize}, _hidden.size());
    }
    const glm::ivec2 first(glm::floor((area.min - origin) / tileSize));
    const glm::ivec2 last(glm::floor((area.max - origin) / tileSize));
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            const Vec2 tile(column, row);
            const auto place = [&](Vec2 point) { return origin + (tile + sprite->UvAt(point)) * tileSize; };
            const auto uvAt = [&](Vec2 point) { return (point - origin) / tileSize - tile; };
            for (const Rect& box : sprite->cover) {
                const Rect patch = area.Intersection({place(box.min), place(box.max)});
                if (HasArea(patch)) DrawPatch(list, patch, {uvAt(patch.min), uvAt(patch.max)});
            }
        }
    }
}

void Backdrop::DrawPatch(DrawList& list, const Rect& patch, const Rect& uv, size_t firstHidden) const {
    for (size_t i = firstHidden; i < _hidden.size(); ++i) {
        const Rect hole = patch.Intersection(_hidden[i]);
        if (!HasArea(hole)) continue;
        // The bands below and above the hole, and the pieces either side of it.
        const auto rest = [&](const Rect& piece) {
            if (!HasArea(piece)) return;
            const auto uvAt = [&](Vec2 point) { return uv.min + (point - patch.min) / patch.Size() * uv.Size(); };
            DrawPatch(list, piece, {uvAt(piece.min), uvAt(piece.max)}, i + 1);
        };
        rest({patch.min, {patch.max.x, hole.min.y}});
        rest({{patch.min.x, hole.max.y}, patch.max});
        rest({{patch.min.x, hole.min.y}, {hole.min.x, hole.max.y}});
        rest({{hole.max.x, hole.min.y}, {patch.max.x, hole.max.y}});
        return;
    }
    const auto tintAt = [&](float x) { return WithAlpha(color, color.a * Progress(std::min(x, size.x - x), feather)); };
    const Color left = tintAt(patch.min.x);
    const Color right = tintAt(patch.max.x);
    const std::array<Vertex, 4> corners{{{patch.min, uv.min, left},
                                         {{patch.max.x, patch.min.y}, {uv.max.x, uv.min.y}, right},
                                         {patch.max, uv.max, right},
                                         {{patch.min.x, patch.max.y}, {uv.min.x, uv.max.y}, left}}};
    list.AddQuad(sprite->page, corners, sprite->opaque && std::min(left.a, right.a) >= 1.0f);
}
