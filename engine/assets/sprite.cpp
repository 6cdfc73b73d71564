/*
 * Finds a sprite by letting the part of its name before the last slash pick the atlas, then
 * searching that atlas for the full name; content reads and writes sprite pointers as such names.
 */
#include "engine/assets/sprite.h"

#include <fmt/core.h>

#include "engine/assets/sprite_atlas.h"
#include "engine/scene/value.h"

const Sprite& Sprite::Named(std::string_view name) {
    const Sprite* sprite = SpriteAtlas::Named(AtlasNameOf(name)).Find(name);
    if (!sprite) throw ContentError(fmt::format("there is no sprite \"{}\"", name));
    return *sprite;
}

void Codec<const Sprite*>::Read(const Sprite*& out, const Value& value, const ReadContext&) {
    out = value.IsNull() || value.AsString().empty() ? nullptr : &Sprite::Named(value.AsString());
}

Value Codec<const Sprite*>::Write(const Sprite* sprite) { return sprite ? Value(sprite->name) : Value(); }
