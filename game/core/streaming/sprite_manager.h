#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "game/core/streaming/sprite_buffer.h"

class Room;
class SpriteAtlas;

namespace Corvane::AssetManagement {

class SpriteLoader;

/// The scene's sprite streaming. Every request joins one queue, so loads never overlap.
class SpriteManager : public Component {
public:
    static void Describe(Schema<SpriteManager>& schema);
    static Ref<SpriteManager> Instance() { return s_Instance; }

    /// The queue has run dry. Never raised before the request has returned.
    Event<> OnComplete;
    /// Also raised when a sprite that is already loaded is asked for again.
    Event<const SpriteReference&> OnSpriteLoaded;
    Event<const SpriteReference&> OnSpriteUnloaded;

    /// Only registered addresses can be asked for. The first registration of an address holds.
    void CreateSpriteReference(const std::string& name, const std::string& path);
    bool CheckReferenceEntry(const std::string& path) const { return m_SpriteReferences.contains(path); }

    /// Name an atlas before the sprites that it supplies, or each costs a load of its own.
    void LoadSprites(const std::vector<std::string>& paths);
    /// These rooms, and not those of an earlier request, are marked as loaded at the next completion.
    void LoadRooms(const std::vector<Ref<Room>>& rooms);
    void UnloadSprites(const std::vector<std::string>& paths);
    void UnloadRooms(const std::vector<Ref<Room>>& rooms);
    void ClearBufferedSprites(const std::string& roomName);
    void Complete();
    bool IsLoadingAssets() const { return m_IsLoadingAssets; }

    void ShowSpriteList() const;
    void ShowBufferedSprite() const;

private:
    using References = std::vector<SpriteReference*>;

    void Awake() override;
    void OnEnable() override;

    SpriteReference* GetReferenceFromPath(const std::string& path);
    References ReferencesOf(const std::vector<std::string>& paths);
    References ReferencesOf(const std::vector<Ref<Room>>& rooms);

    void Enqueue(Routine work);
    Routine CoroutineCoordinator();
    void MarkRoomAsLoaded();

    Routine QueueReferencesToLoad(References references);
    Routine LoadingOperation(References references);
    void ApplyLoadedSprite(const SpriteReference& reference) { OnSpriteLoaded.Raise(reference); }
    bool GetSpriteFromAtlas(SpriteReference& reference);
    void HandleAtlasLoaded(const SpriteAtlas& atlas, const AtlasKey& key);
    void HandleSpriteLoaded(SpriteReference& reference, const Sprite& sprite);

    Routine UnloadingQueue(References references);
    Routine UnloadingProcess(References references);
    void HandleSpriteUnloaded(SpriteReference& reference);

    static inline Ref<SpriteManager> s_Instance;

    bool debugMode = false;

    Ref<SpriteLoader> m_SpriteLoader;
    std::map<std::string, SpriteReference> m_SpriteReferences;  // by address
    References m_LoadedSprites;
    std::vector<SpriteBuffer> m_BufferedSprites;
    std::deque<Routine> routineQueue;
    std::vector<Ref<Room>> m_RoomsToLoad;
    bool m_IsLoadingAssets = false;
};

}  // namespace Corvane::AssetManagement
