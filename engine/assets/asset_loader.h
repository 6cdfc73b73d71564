#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite_atlas.h"

/// A load under way. Poll it once a frame.
template <class T>
class AssetLoad {
public:
    AssetLoad(const T* asset, std::vector<const ImagePage*> pages) : _asset(asset), _pages(std::move(pages)) {}

    bool IsDone() const {
        return std::none_of(_pages.begin(), _pages.end(), [](const ImagePage* page) { return page->IsBeingRead(); });
    }
    /// Nothing if the load failed; the reason has been logged.
    const T* Result() const { return _asset; }

private:
    const T* _asset;
    std::vector<const ImagePage*> _pages;
};

/// Loads sprites and atlases by address. An address is a sprite's name, or an atlas's name followed by
/// ".spriteatlas". It may begin with a label that ends in ':', which means nothing to the loader.
class AssetLoader {
public:
    static constexpr std::string_view kAtlasExtension = ".spriteatlas";

    /// With `readsAhead`, a load reads its pixels on worker threads, so that the first frame to draw them does not
    /// stall. Without, as suits a headless run, every load is done at once and touches no pixels.
    explicit AssetLoader(bool readsAhead) : _readsAhead(readsAhead) {}
    /// Releases all that it loaded.
    ~AssetLoader();
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;

    static bool HasSprite(std::string_view address);
    AssetLoad<Sprite> LoadSprite(std::string_view address);
    AssetLoad<SpriteAtlas> LoadAtlas(std::string_view address);

    /// Drops the pixels that were read for the sprite and never drawn. Those that were are the renderer's, which
    /// lets go of a page that it has not drawn from for a while. The sprite itself stays valid.
    void Release(const Sprite& sprite);

private:
    void ReadAhead(const std::vector<const ImagePage*>& pages);

    bool _readsAhead;
    std::vector<const ImagePage*> _pagesRead;
};
