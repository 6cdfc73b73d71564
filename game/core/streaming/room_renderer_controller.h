#pragma once

#include <string>
#include <vector>

#include "game/core/streaming/renderer_reference.h"
#include "game/core/streaming/sprite_manager.h"

namespace Corvane {

class RoomManager;

/// Asks for its room's sprites whenever the room turns active, and puts them into their renderers as they arrive.
class RoomRendererController : public Component {
public:
    static void Describe(Schema<RoomRendererController>& schema);

    void Setup(Corvane::RoomManager& roomManager);

    Ref<Corvane::RoomManager> RoomManager() const { return m_RoomManager; }
    Ref<AssetManagement::SpriteManager> SpriteManager() const { return m_SpriteManager; }
    void SetSpriteManager(AssetManagement::SpriteManager* manager) { m_SpriteManager = manager; }
    const std::vector<RendererReference>& RendererReferences() const { return m_RendererReferences; }

    std::vector<std::string> SpritesPathInThisRoom() const;
    void LoadAndSetSprites();
    void RemoveAndUnloadSprites();

    void AssignRendererReference(SpriteRenderer* renderer, std::string spriteName, std::string path);
    void ClearReferences();

private:
    struct NamedPath {
        std::string name;
        std::string path;
    };

    void OnEnable() override;
    void OnDisable() override;
    Room* GetRoom() const;
    void ListenToRoom();
    void StopListeningToRoom();
    void OnSpriteLoaded(const AssetManagement::SpriteReference& reference);
    void FillRenderers(const AssetManagement::SpriteReference& reference);

    /// Left empty, it is the scene's.
    Ref<AssetManagement::SpriteManager> m_SpriteManager;
    /// SpriteRendererPacking fills it as the scene loads.
    std::vector<RendererReference> m_RendererReferences;

    Ref<Corvane::RoomManager> m_RoomManager;
    /// The first address of each name, in the order of the references.
    std::vector<NamedPath> uniqueSpritesReference;
};

}  // namespace Corvane
