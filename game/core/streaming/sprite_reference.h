#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/scene_object.h"

namespace Corvane::AssetManagement {

/// One streamed asset, a sprite or a whole atlas, and how far its loading has got.
class SpriteReference {
public:
    SpriteReference(std::string name, std::string path) : spriteName(std::move(name)), spritePath(std::move(path)) {}

    /// For an atlas, the text of its AtlasKey.
    const std::string& SpriteName() const { return spriteName; }
    const std::string& Path() const { return spritePath; }
    const Sprite* Asset() const { return asset; }
    void SetAsset(const Sprite* sprite) { asset = sprite; }
    bool IsLoaded() const { return asset != nullptr; }

    void SetSprite(const Sprite& sprite);
    void RemoveSprite();
    std::string ToString() const;

    void AddRoomUsingThisAsset(SceneObject& room);
    void RemoveRoomUsingThisAsset(SceneObject& room);
    bool ThereAreRoomUsingThisAsset() const { return asset && !roomUsingThisAsset.empty(); }

private:
    std::string spriteName;
    const Sprite* asset = nullptr;
    bool isLoaded = false;
    std::string spritePath;
    std::vector<Ref<SceneObject>> roomUsingThisAsset;
};

}  // namespace Corvane::AssetManagement
