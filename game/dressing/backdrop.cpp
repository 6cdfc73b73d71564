#include "game/dressing/backdrop.h"

#include "engine/assets/image_page.h"
#include "engine/render/camera.h"

REGISTER_COMPONENT(Backdrop);

namespace {

/// Tiles are laid this far beyond the main camera's view, for the cameras that make reflections of it.
constexpr float kViewMargin = 3.0f;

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
    const std::array cuts{0.0f, feather, size.x - feather, size.x};
    for (size_t i = 1; i < cuts.size(); ++i) {
        const Rect area = view.Intersection({{cuts[i - 1], 0.0f}, {cuts[i], size.y}});
        if (HasArea(area)) DrawTiles(list, area, origin, tileSize);
    }
}

void Backdrop::DrawTiles(DrawList& list, const Rect& area, Vec2 origin, Vec2 tileSize) const {
    // A repeating sprite has its page to itself, and the page wraps: a solid one fills the whole area with one quad,
    // which spares the rasteriser the seams between tiles and boxes, where it would shade pixels twice.
    if (sprite->opaque && sprite->uv == Rect{Vec2(0.0f), Vec2(1.0f)}) {
        return DrawPatch(list, area, {(area.min - origin) / tileSize, (area.max - origin) / tileSize});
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

void Backdrop::DrawPatch(DrawList& list, const Rect& patch, const Rect& uv) const {
    const auto tintAt = [&](float x) { return WithAlpha(color, color.a * Progress(std::min(x, size.x - x), feather)); };
    const Color left = tintAt(patch.min.x);
    const Color right = tintAt(patch.max.x);
    const std::array<Vertex, 4> corners{{{patch.min, uv.min, left},
                                         {{patch.max.x, patch.min.y}, {uv.max.x, uv.min.y}, right},
                                         {patch.max, uv.max, right},
                                         {{patch.min.x, patch.max.y}, {uv.min.x, uv.max.y}, left}}};
    list.AddQuad(sprite->page, corners, sprite->opaque && std::min(left.a, right.a) >= 1.0f);
}
