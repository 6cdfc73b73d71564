#include "engine/assets/sprite.h"

#include <fmt/core.h>

#include "engine/assets/sprite_atlas.h"
#include "engine/scene/value.h"

const Sprite& Sprite::Named(std::string_view name) {
    const Sprite* sprite = SpriteAtlas::Named(AtlasNameOf(name)).Find(name);
    if (!sprite) throw ContentError(fmt::format("there is no sprite \"{}\"", name));
    return *sprite;
}
