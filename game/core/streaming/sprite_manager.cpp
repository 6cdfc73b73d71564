/*
 * Turns requests for addresses or rooms into routines and runs them one after another in the order
 * they came. A load is met from sprites already present, then from buffered atlas sprites, and
 * last by the SpriteLoader. Unloads pass through the same queue, so they cannot cut into a load.
 * Addresses lead to references in m_SpriteReferences; the nodes of a map do not move, so queued
 * routines can hold plain pointers to them.
 */
#include "game/core/streaming/sprite_manager.h"

#include "game/core/framework/lists.h"
#include "game/core/rooms/room.h"
#include "game/core/rooms/room_manager.h"
#include "game/core/streaming/hud_fps.h"
#include "game/core/streaming/room_renderer_controller.h"
#include "game/core/streaming/sprite_loader.h"

namespace Corvane::AssetManagement {

REGISTER_COMPONENT(SpriteManager);

void SpriteManager::Describe(Schema<SpriteManager>& schema) {
    schema.Field("debugMode", &SpriteManager::debugMode);
    schema.Status("m_IsLoadingAssets", &SpriteManager::m_IsLoadingAssets);
    schema.Operation("ShowSpriteList", &SpriteManager::ShowSpriteList);
    schema.Operation("ShowBufferedSprite", &SpriteManager::ShowBufferedSprite);
    schema.ExecutionOrder(-1);  // before the rooms, which register with it
}

void SpriteManager::Awake() {
    // A second manager destroys its own object and leaves the first one in charge.
    if (s_Instance) {
        Object().Destroy();
        return;
    }
    s_Instance = this;
    m_SpriteLoader = Get<SpriteLoader>();
}

// Marking rooms is itself a listener of OnComplete, so rooms are marked while that event is being
// raised.
void SpriteManager::OnEnable() { OnComplete.AddWhileEnabled(this, &SpriteManager::MarkRoomAsLoaded); }

void SpriteManager::CreateSpriteReference(const std::string& name, const std::string& path) {
    // For a known address try_emplace changes nothing, so its reference keeps its sprite, and
    // pointers to it stay good.
    m_SpriteReferences.try_emplace(path, name, path);
}

void SpriteManager::LoadSprites(const std::vector<std::string>& paths) {
    Enqueue(QueueReferencesToLoad(ReferencesOf(paths)));
}

void SpriteManager::LoadRooms(const std::vector<Ref<Room>>& rooms) {
    m_RoomsToLoad = rooms;
    Enqueue(QueueReferencesToLoad(ReferencesOf(rooms)));
}

void SpriteManager::UnloadSprites(const std::vector<std::string>& paths) {
    Enqueue(UnloadingQueue(ReferencesOf(paths)));
}

void SpriteManager::UnloadRooms(const std::vector<Ref<Room>>& rooms) { Enqueue(UnloadingQueue(ReferencesOf(rooms))); }

void SpriteManager::ClearBufferedSprites(const std::string& roomName) {
    // Matches by room alone, so the entries of all that room's atlas parts go together. The
    // entries do not own their sprites, so this releases no asset.
    std::erase_if(m_BufferedSprites, [&](const SpriteBuffer& entry) { return entry.m_Room == roomName; });
}

void SpriteManager::Complete() {
    if (debugMode) Log::Info("OnComplete()");
    OnComplete.Raise();
}

void SpriteManager::ShowSpriteList() const {
    for (const SpriteReference* reference : m_LoadedSprites) Log::Info("{}", reference->Path());
}

void SpriteManager::ShowBufferedSprite() const {
    for (const SpriteBuffer& entry : m_BufferedSprites) {
        Log::Info("sense = {}, room = {}, name = {}", entry.m_Scene, entry.m_Room, entry.m_Sprite->name);
    }
}

SpriteReference* SpriteManager::GetReferenceFromPath(const std::string& path) {
    const auto found = m_SpriteReferences.find(path);
    return found == m_SpriteReferences.end() ? nullptr : &found->second;
}

SpriteManager::References SpriteManager::ReferencesOf(const std::vector<std::string>& paths) {
    References references;
    for (const std::string& path : paths) {
        // Unregistered addresses are dropped without a message. A request made up of nothing else
        // still joins the queue and so still leads to a completion.
        if (SpriteReference* reference = GetReferenceFromPath(path)) references.push_back(reference);
    }
    return references;
}

SpriteManager::References SpriteManager::ReferencesOf(const std::vector<Ref<Room>>& rooms) {
    References references;
    for (const Ref<Room>& room : rooms) {
        const std::vector<std::string> paths = room->RoomManager()->RoomRendererController()->SpritesPathInThisRoom();
        // Rooms may share sprites: one with x and y and another with y and z give three
        // references, not four.
        for (SpriteReference* reference : ReferencesOf(paths)) AddOnce(references, reference);
    }
    return references;
}

void SpriteManager::Enqueue(Routine work) {
    routineQueue.push_back(std::move(work));
    // A running coordinator picks up the new work by itself. A second one would let two routines
    // run at once.
    if (!m_IsLoadingAssets) StartRoutine(CoroutineCoordinator());
}

Routine SpriteManager::CoroutineCoordinator() {
    m_IsLoadingAssets = true;
    while (!routineQueue.empty()) {
        // Moved out of the queue before it runs, so requests that arrive meanwhile can change the
        // deque without touching the work in progress.
        Routine work = std::move(routineQueue.front());
        routineQueue.pop_front();
        // As a routine of its own, so that one that fails does not take the queue with it.
        co_await StartRoutine(std::move(work));
        // With the queue empty, one more frame is left for further requests. One that arrives in
        // that frame keeps the loop going, and a single completion then covers both.
        if (routineQueue.empty()) co_await NextFrame();
    }
    if (debugMode) Log::Info("Coroutine Coordinator ended");
    // Must be cleared before Complete(). A listener that asks for more would otherwise find the
    // flag set, and Enqueue would store the work with no coordinator left to run it.
    m_IsLoadingAssets = false;
    Complete();
}

void SpriteManager::MarkRoomAsLoaded() {
    // The exchange empties the member before the walk, so a new LoadRooms call made meanwhile
    // cannot alter the list being walked, and a later completion does not mark these rooms again.
    for (const Ref<Room>& room : std::exchange(m_RoomsToLoad, {})) room->SetIsLoaded(true);
}

Routine SpriteManager::QueueReferencesToLoad(References references) {
    References missing;
    for (SpriteReference* reference : references) {
        if (reference->IsLoaded()) {
            // Sprites already present are announced ahead of any load. If a is missing and b is
            // loaded, a request for a, b announces b first.
            ApplyLoadedSprite(*reference);
        } else {
            missing.push_back(reference);
        }
    }
    co_await LoadingOperation(std::move(missing));
}

Routine SpriteManager::LoadingOperation(References references) {
    for (SpriteReference* reference : references) {
        // Counts the references worked through, including those served from an atlas and those
        // whose load fails.
        ++HUDFPS::loadPngs;
        if (reference->Path().ends_with(AssetLoader::kAtlasExtension)) {
            co_await m_SpriteLoader->LoadAtlas(reference, std::bind_front(&SpriteManager::HandleAtlasLoaded, this));
        } else if (!GetSpriteFromAtlas(*reference)) {
            co_await m_SpriteLoader->LoadSprite(reference, std::bind_front(&SpriteManager::HandleSpriteLoaded, this));
        }
    }
}

// More than a test: on true the reference has already been given its sprite and announced, so the
// caller has nothing left to do. The first buffered entry that fits is used.
bool SpriteManager::GetSpriteFromAtlas(SpriteReference& reference) {
    const auto found = std::find_if(m_BufferedSprites.begin(), m_BufferedSprites.end(),
                                    [&](const SpriteBuffer& entry) { return entry.Supplies(reference); });
    if (found == m_BufferedSprites.end()) return false;
    HandleSpriteLoaded(reference, *found->m_Sprite);
    return true;
}

void SpriteManager::HandleAtlasLoaded(const SpriteAtlas& atlas, const AtlasKey& key) {
    // The entries point into the atlas, so it must stay loaded for as long as they are buffered.
    for (const Sprite& sprite : atlas.Sprites()) m_BufferedSprites.push_back({key.scene, key.part, key.room, &sprite});
}

void SpriteManager::HandleSpriteLoaded(SpriteReference& reference, const Sprite& sprite) {
    // Loads and atlas hits both end here. The sprite is set before the event, so listeners can
    // read it from the reference.
    reference.SetSprite(sprite);
    AddOnce(m_LoadedSprites, &reference);
    ApplyLoadedSprite(reference);
}

Routine SpriteManager::UnloadingQueue(References references) {
    References loaded;
    for (SpriteReference* reference : references) {
        if (reference->IsLoaded()) {
            // A reference without an asset has nothing to release, and OnSpriteUnloaded is not
            // raised for it.
            loaded.push_back(reference);
        } else if (debugMode) {
            Log::Info("Sprite Reference is not loaded. Reference: {}", reference->SpriteName());
        }
    }
    co_await UnloadingProcess(std::move(loaded));
}

Routine SpriteManager::UnloadingProcess(References references) {
    for (SpriteReference* reference : references) {
        ++HUDFPS::unloadPngs;
        // The single unload does not look at which rooms use the asset, so whoever makes the
        // request decides what may go.
        co_await m_SpriteLoader->UnloadSprite(reference, std::bind_front(&SpriteManager::HandleSpriteUnloaded, this));
        // UnloadSprite has already waited a frame, so a sprite takes at least two, and three
        // sprites at least six. This spreads the releases out.
        co_await NextFrame();
    }
}

void SpriteManager::HandleSpriteUnloaded(SpriteReference& reference) {
    // Cleared before the event, so listeners find the reference no longer loaded.
    reference.RemoveSprite();
    std::erase(m_LoadedSprites, &reference);
    OnSpriteUnloaded.Raise(reference);
}

}  // namespace Corvane::AssetManagement
