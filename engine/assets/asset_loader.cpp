/*
 * Turns addresses into sprites and atlases that live in the cache behind SpriteAtlas::Named, and
 * starts reading their pages ahead. A load strips the label, looks the asset up, queues its pages
 * and hands back the asset with the pages to poll. A failed lookup arrives as ContentError and
 * ends here, as a log line and an empty load.
 */
#include "engine/assets/asset_loader.h"

#include "engine/scene/log.h"
#include "engine/scene/value.h"

namespace {

// The last colon counts: "a:b:wood/oak" gives "wood/oak". The result points into the caller's
// text.
std::string_view WithoutLabel(std::string_view address) {
    const size_t colon = address.rfind(':');
    return colon == std::string_view::npos ? address : address.substr(colon + 1);
}

}  // namespace

AssetLoader::~AssetLoader() {
    for (const ImagePage* page : _pagesRead) page->CancelReadAhead();
}

bool AssetLoader::HasSprite(std::string_view address) {
    try {
        Sprite::Named(WithoutLabel(address));
        return true;
    } catch (const ContentError&) {
        return false;
    }
}

AssetLoad<Sprite> AssetLoader::LoadSprite(std::string_view address) {
    try {
        const Sprite& sprite = Sprite::Named(WithoutLabel(address));
        ReadAhead({sprite.page});
        return {&sprite, {sprite.page}};
    } catch (const ContentError& error) {
        Log::Error("Cannot load \"{}\": {}", address, error.what());
        return {nullptr, {}};
    }
}

AssetLoad<SpriteAtlas> AssetLoader::LoadAtlas(std::string_view address) {
    std::string_view name = WithoutLabel(address);
    if (name.ends_with(kAtlasExtension)) name.remove_suffix(kAtlasExtension.size());
    try {
        const SpriteAtlas& atlas = SpriteAtlas::Named(name);
        std::vector<const ImagePage*> pages;
        for (const ImagePage& page : atlas.Pages()) pages.push_back(&page);
        ReadAhead(pages);
        return {&atlas, pages};
    } catch (const ContentError& error) {
        Log::Error("Cannot load \"{}\": {}", address, error.what());
        return {nullptr, {}};
    }
}

void AssetLoader::Release(const Sprite& sprite) {
    // A page that this loader never queued is not in the list, so nothing is cancelled for it.
    if (std::erase(_pagesRead, sprite.page) > 0) sprite.page->CancelReadAhead();
}

void AssetLoader::ReadAhead(const std::vector<const ImagePage*>& pages) {
    if (!_readsAhead) return;
    for (const ImagePage* page : pages) {
        page->ReadAhead();
        // The page is listed once however often it is loaded, so that one erase in Release forgets
        // it.
        if (std::find(_pagesRead.begin(), _pagesRead.end(), page) == _pagesRead.end()) _pagesRead.push_back(page);
    }
}
