#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/image_page.h"
#include "engine/assets/sprite.h"

/// The sprites that the build made of one folder of content/art. Opening an atlas reads none of its pixels.
class SpriteAtlas {
public:
    /// Opened once and kept for as long as the program runs. Throws ContentError if it is missing or damaged.
    static const SpriteAtlas& Named(std::string_view name);

    SpriteAtlas(const std::string& assetsDir, std::string_view name);

    /// By its full name, "<atlas>/<sprite>".
    const Sprite* Find(std::string_view name) const;
    const std::vector<Sprite>& Sprites() const { return _sprites; }
    const std::deque<ImagePage>& Pages() const { return _pages; }

private:
    std::deque<ImagePage> _pages;
    std::vector<Sprite> _sprites;  // sorted by name
};

/// The atlas part of a sprite's name.
std::string_view AtlasNameOf(std::string_view spriteName);
