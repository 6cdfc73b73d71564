/*
 * Opens an atlas from its text index and finds sprites in it by name. Named keeps the atlases in
 * one cache; the first request for a name runs the constructor, which builds the pages, then the
 * sprites that point at them, and sorts the sprites for the binary search in Find. Pixel measures
 * become world units and fractions of the page on the way.
 */
#include "engine/assets/sprite_atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/scene/files.h"
#include "engine/scene/value.h"
#include "engine/scene/world.h"

namespace {

Vec2 PairAt(const Value& numbers, size_t first = 0) {
    const Value::List& list = numbers.AsList();
    if (list.size() < first + 2) throw ContentError("a list is too short");
    return {list[first].AsFloat(), list[first + 1].AsFloat()};
}

/// From x, y, width and height.
Rect ReadBox(const Value& numbers) { return {PairAt(numbers), PairAt(numbers) + PairAt(numbers, 2)}; }

Sprite ReadSprite(const Value& entry, std::string_view atlasName, const std::deque<ImagePage>& pages) {
    // A negative number becomes a huge size_t, so the one comparison below refuses it too.
    const size_t pageIndex = entry["page"].AsInt();
    if (pageIndex >= pages.size()) throw ContentError("a sprite is on no page");

    Sprite sprite;
    // Sprites of the atlas with the empty name get no slash, which matches AtlasNameOf giving an
    // empty atlas name for them.
    sprite.name = fmt::format("{}{}{}", atlasName, atlasName.empty() ? "" : "/", entry["name"].AsString());
    sprite.page = &pages[pageIndex];
    sprite.pixelsPerUnit = entry["pixelsPerUnit"].AsFloat();
    sprite.size = PairAt(entry["frame"]) / sprite.pixelsPerUnit;
    sprite.pivot = PairAt(entry["pivot"]) / PairAt(entry["frame"]);
    sprite.opaque = entry["opaque"].AsBool();

    const Rect place = ReadBox(entry["place"]);
    const Vec2 pageSize(sprite.page->width, sprite.page->height);
    sprite.uv = {place.min / pageSize, place.max / pageSize};

    // From the pivot to the lower left of the trimmed picture, in pixels. With offset (4, 2),
    // pivot (16, 16) and 32 pixels per unit it is (-12, -14), and a box from (0, 0) to (24, 28)
    // ends at (12, 14) / 32 = (0.375, 0.4375).
    const Vec2 corner = PairAt(entry["offset"]) - PairAt(entry["pivot"]);
    const auto inUnits = [&](const Rect& pixels) {
        return Rect{(corner + pixels.min) / sprite.pixelsPerUnit, (corner + pixels.max) / sprite.pixelsPerUnit};
    };
    sprite.quad = inUnits({.max = place.Size()});
    for (const Value& box : entry["cover"].AsList()) sprite.cover.push_back(inUnits(ReadBox(box)));
    // An atlas that does not tell has nothing solid.
    if (const Value& solid = entry["solidCover"]; solid.IsInt()) {
        // Kept within the list: with 3 boxes, 5 becomes 3 and -1 becomes 0.
        sprite.solidCover = std::min<size_t>(std::max(solid.AsInt(), 0), sprite.cover.size());
    }

    // An outline with too few or too many corners is no error: it stays empty, and `quad` serves
    // instead.
    if (const Value& outline = entry["outline"];
        outline.IsList() && outline.AsList().size() >= 3 && outline.AsList().size() <= Sprite::kMaxOutlineCorners) {
        for (const Value& point : outline.AsList())
            sprite.outline.push_back((corner + PairAt(point)) / sprite.pixelsPerUnit);
    }

    const Vec2 leftBottom = PairAt(entry["border"]) / sprite.pixelsPerUnit;
    const Vec2 rightTop = PairAt(entry["border"], 2) / sprite.pixelsPerUnit;
    sprite.border = {leftBottom.x, leftBottom.y, rightTop.x, rightTop.y};
    return sprite;
}

}  // namespace

const SpriteAtlas& SpriteAtlas::Named(std::string_view name) {
    // The folder is part of the key, so another assetsDir opens atlases of its own. A map never
    // moves its entries, so references stay valid, and a constructor that throws leaves no entry:
    // the next request tries again.
    static std::map<std::pair<std::string, std::string>, SpriteAtlas> atlases;
    const std::string& assetsDir = World::Get().Options().assetsDir;
    return atlases.try_emplace({assetsDir, std::string(name)}, assetsDir, name).first->second;
}

SpriteAtlas::SpriteAtlas(const std::string& assetsDir, std::string_view name) {
    const std::string folder = fmt::format("{}/art/{}", assetsDir, name);
    const std::string path = folder + "/index.atlas";
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw ContentError(fmt::format("there is no atlas \"{}\" ({} is missing)", name, path));

    try {
        const Value index = Value::Parse(*text);
        for (const Value& page : index["pages"].AsList()) {
            const Vec2 size = PairAt(page["size"]);
            // A deque that grows at its end leaves its elements in place, so sprites can keep
            // pointers to pages. The size before the insertion names the file: the first page is
            // "0.page".
            _pages.emplace_back(fmt::format("{}/{}.page", folder, _pages.size()), static_cast<int>(size.x),
                                static_cast<int>(size.y), page["repeats"].AsBool());
        }
        for (const Value& entry : index["sprites"].AsList()) _sprites.push_back(ReadSprite(entry, name, _pages));
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{} is damaged: {}", path, error.what()));
    }
    // Sorting moves sprites about, so it must come before any pointer to one is handed out.
    std::sort(_sprites.begin(), _sprites.end(), [](const Sprite& a, const Sprite& b) { return a.name < b.name; });
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    const auto found = std::lower_bound(_sprites.begin(), _sprites.end(), name,
                                        [](const Sprite& sprite, std::string_view key) { return sprite.name < key; });
    // The search stops at the first name not less than the key, which may be a different one.
    return found != _sprites.end() && found->name == name ? &*found : nullptr;
}

// "props/wood/oak" gives "props/wood".
std::string_view AtlasNameOf(std::string_view spriteName) {
    const size_t slash = spriteName.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : spriteName.substr(0, slash);
}
