/*
 * Sets and clears a reference's sprite together with its loaded flag, and keeps the list of rooms
 * that use it.
 */
#include "game/core/streaming/sprite_reference.h"

#include "game/core/framework/lists.h"

namespace Corvane::AssetManagement {

void SpriteReference::SetSprite(const Sprite& sprite) {
    asset = &sprite;
    isLoaded = true;
}

void SpriteReference::RemoveSprite() {
    asset = nullptr;
    isLoaded = false;
}

std::string SpriteReference::ToString() const {
    return fmt::format("Sprite Name: {} | Asset: {} | Loaded: {}", spriteName, asset ? asset->name : "Null",
                       isLoaded ? "True" : "False");
}

// Uses are not counted: a room added twice has one entry, and one removal drops it.
void SpriteReference::AddRoomUsingThisAsset(SceneObject& room) { AddOnce(roomUsingThisAsset, &room); }

void SpriteReference::RemoveRoomUsingThisAsset(SceneObject& room) { std::erase(roomUsingThisAsset, &room); }

}  // namespace Corvane::AssetManagement
