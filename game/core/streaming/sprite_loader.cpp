/*
 * Wraps asset loads in routines that look once a frame whether the load is done and then hand the
 * result to a callback. They share the AssetLoader that Awake builds, so none can run before it.
 * _isLoading is a flag and not a count, so it relies on loads following one another, as the sprite
 * manager's queue makes them.
 */
#include "game/core/streaming/sprite_loader.h"

#include "engine/scene/world.h"

namespace Corvane::AssetManagement {

REGISTER_COMPONENT(SpriteLoader);

void SpriteLoader::Describe(Schema<SpriteLoader>& schema) {
    schema.Field("isDebugging", &SpriteLoader::isDebugging);
    schema.Status("isLoading", &SpriteLoader::_isLoading);
    schema.ExecutionOrder(-2);  // before the sprite manager
}

void SpriteLoader::Awake() {
    const WorldOptions& options = World::Get().Options();
    _assets.emplace(/*readsAhead=*/options.windowed || options.readsAhead);
}

Routine SpriteLoader::LoadAtlas(SpriteReference* reference, AtlasCallback onLoaded) {
    // Parsed before the load starts, so a name that is no key costs no load and leaves _isLoading
    // alone.
    const std::optional<AtlasKey> key = AtlasKey::Parse(reference->SpriteName());
    if (!key) {
        LogError(fmt::format("\"{}\" is not an atlas key", reference->SpriteName()));
        co_return;
    }
    _isLoading = true;
    const AssetLoad<SpriteAtlas> load = _assets->LoadAtlas(reference->Path());
    while (!load.IsDone()) co_await NextFrame();
    // A failed load is also done, but has no result. The callback is then skipped, while the flag
    // is still cleared.
    if (load.Result()) onLoaded(*load.Result(), *key);
    _isLoading = false;
}

Routine SpriteLoader::LoadSprite(SpriteReference* reference, SpriteCallback onLoaded) {
    // An address without a sprite ends the routine before a load begins. This is silent unless
    // isDebugging is set.
    if (!AssetLoader::HasSprite(reference->Path())) {
        if (isDebugging) {
            Log::Warning("Could not load location for given reference. Reference name: {}", reference->SpriteName());
        }
        co_return;
    }
    _isLoading = true;
    const AssetLoad<Sprite> load = _assets->LoadSprite(reference->Path());
    while (!load.IsDone()) co_await NextFrame();
    if (load.Result()) onLoaded(*reference, *load.Result());
    _isLoading = false;
}

Routine SpriteLoader::LoadSprite(std::vector<SpriteReference*> references, ReferenceCallback onLoaded) {
    // The sprite is stored before onLoaded runs, so the callback can already read it from the
    // reference.
    const SpriteCallback store = [onLoaded](SpriteReference& reference, const Sprite& sprite) {
        reference.SetSprite(sprite);
        onLoaded(reference);
    };
    for (SpriteReference* reference : references) co_await LoadSprite(reference, store);
}

Routine SpriteLoader::UnloadSprite(SpriteReference* reference, ReferenceCallback onUnloaded) {
    // The release has to come before the callback. The sprite manager's callback clears the asset
    // pointer, and afterwards nothing would be left to release.
    if (reference->Asset()) _assets->Release(*reference->Asset());
    onUnloaded(*reference);
    co_await NextFrame();
}

Routine SpriteLoader::UnloadSprites(std::vector<SpriteReference*> references, ReferenceCallback onUnloaded) {
    for (SpriteReference* reference : references) {
        if (reference->ThereAreRoomUsingThisAsset()) {
            co_await NextFrame();
        } else {
            co_await UnloadSprite(reference, onUnloaded);
        }
    }
}

}  // namespace Corvane::AssetManagement
