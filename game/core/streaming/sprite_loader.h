#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/assets/asset_loader.h"
#include "engine/scene/component.h"
#include "game/core/streaming/sprite_buffer.h"

namespace Corvane::AssetManagement {

/// The sprite manager's loads and releases, as routines for it to await. A load that fails calls nothing back.
/// All that it loaded is released when it goes with its scene.
class SpriteLoader : public Component {
public:
    using AtlasCallback = std::function<void(const SpriteAtlas&, const AtlasKey&)>;
    using SpriteCallback = std::function<void(SpriteReference&, const Sprite&)>;
    using ReferenceCallback = std::function<void(SpriteReference&)>;

    static void Describe(Schema<SpriteLoader>& schema);

    bool IsLoading() const { return _isLoading; }

    // The references must outlive the routines.
    Routine LoadAtlas(SpriteReference* reference, AtlasCallback onLoaded);
    Routine LoadSprite(SpriteReference* reference, SpriteCallback onLoaded);
    /// Also stores each sprite in its reference.
    Routine LoadSprite(std::vector<SpriteReference*> references, ReferenceCallback onLoaded);
    Routine UnloadSprite(SpriteReference* reference, ReferenceCallback onUnloaded);
    /// Spares the sprites that a room still uses.
    Routine UnloadSprites(std::vector<SpriteReference*> references, ReferenceCallback onUnloaded);

private:
    void Awake() override;

    bool isDebugging = false;

    std::optional<AssetLoader> _assets;
    bool _isLoading = false;
};

}  // namespace Corvane::AssetManagement
