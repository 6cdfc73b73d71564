/*
 * Ties the sprites of one room to its activation. OnEnable registers each sprite name once with
 * the SpriteManager and listens to both the manager and the room. When the room turns active or
 * inactive, the controller asks the manager to load or unload the room's paths. The manager
 * answers through its events, and FillRenderers then updates each renderer whose path matches.
 */
#include "game/core/streaming/room_renderer_controller.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/rooms/room.h"
#include "game/core/rooms/room_manager.h"

namespace Corvane {

REGISTER_COMPONENT(RoomRendererController);

void RoomRendererController::Describe(Schema<RoomRendererController>& schema) {
    schema.Field("m_SpriteManager", &RoomRendererController::m_SpriteManager);
    schema.Field("m_RendererReferences", &RoomRendererController::m_RendererReferences);
    schema.Operation("LoadAndSetSprites", &RoomRendererController::LoadAndSetSprites);
    schema.Operation("RemoveAndUnloadSprites", &RoomRendererController::RemoveAndUnloadSprites);
    schema.Operation("ClearReferences", &RoomRendererController::ClearReferences);
}

// May come before or after OnEnable: without a room manager ListenToRoom does nothing, and
// whichever comes later makes the connection.
void RoomRendererController::Setup(Corvane::RoomManager& roomManager) {
    m_RoomManager = &roomManager;
    ListenToRoom();
}

std::vector<std::string> RoomRendererController::SpritesPathInThisRoom() const {
    std::vector<std::string> paths;
    for (const NamedPath& sprite : uniqueSpritesReference) paths.push_back(sprite.path);
    return paths;
}

// This only asks for the sprites. The renderers are filled later, from OnSpriteLoaded.
void RoomRendererController::LoadAndSetSprites() { m_SpriteManager->LoadSprites(SpritesPathInThisRoom()); }

void RoomRendererController::RemoveAndUnloadSprites() { m_SpriteManager->UnloadSprites(SpritesPathInThisRoom()); }

void RoomRendererController::AssignRendererReference(SpriteRenderer* renderer, std::string spriteName,
                                                     std::string path) {
    // Assign references before OnEnable, which collects the paths to load. One added later is not
    // requested until the next enable, unless its name is already known.
    m_RendererReferences.emplace_back(std::move(spriteName), renderer, std::move(path));
}

void RoomRendererController::ClearReferences() {
    m_RendererReferences.clear();
    // Both lists go together, or the old paths would still be requested for renderers that are no
    // longer listed.
    uniqueSpritesReference.clear();
}

void RoomRendererController::OnEnable() {
    if (!m_SpriteManager) m_SpriteManager = AssetManagement::SpriteManager::Instance();
    Require(static_cast<bool>(m_SpriteManager), "the scene has no SpriteManager");

    for (const RendererReference& reference : m_RendererReferences) {
        const auto hasItsName = [&](const NamedPath& known) { return known.name == reference.SpriteName(); };
        // Three renderers that share a sprite name give one entry and one registration. The list
        // outlives a disable, so enabling again registers nothing twice.
        if (std::any_of(uniqueSpritesReference.begin(), uniqueSpritesReference.end(), hasItsName)) continue;
        uniqueSpritesReference.push_back({reference.SpriteName(), reference.Path()});
        m_SpriteManager->CreateSpriteReference(reference.SpriteName(), reference.Path());
    }
    m_SpriteManager->OnSpriteLoaded.AddWhileEnabled(this, &RoomRendererController::OnSpriteLoaded);
    // Unloading skips the check for an active room that OnSpriteLoaded makes, because it is
    // requested as the room turns inactive and the renderers must still be updated.
    m_SpriteManager->OnSpriteUnloaded.AddWhileEnabled(this, &RoomRendererController::FillRenderers);
    ListenToRoom();
}

void RoomRendererController::OnDisable() { StopListeningToRoom(); }

Room* RoomRendererController::GetRoom() const { return m_RoomManager ? m_RoomManager->Room().Get() : nullptr; }

void RoomRendererController::ListenToRoom() {
    // Setup and OnEnable both come through here. Without removing the old handlers first, one
    // activation would request the sprites twice.
    StopListeningToRoom();
    if (Room* room = GetRoom()) {
        room->OnRoomActivated.Add(this, &RoomRendererController::LoadAndSetSprites);
        room->OnRoomDeactivated.Add(this, &RoomRendererController::RemoveAndUnloadSprites);
    }
}

void RoomRendererController::StopListeningToRoom() {
    if (Room* room = GetRoom()) {
        room->OnRoomActivated.RemoveAll(this);
        room->OnRoomDeactivated.RemoveAll(this);
    }
}

void RoomRendererController::OnSpriteLoaded(const AssetManagement::SpriteReference& reference) {
    // The manager's event reaches every enabled controller, so one whose room is not active leaves
    // its renderers alone.
    if (GetRoom() && GetRoom()->IsActive()) FillRenderers(reference);
}

void RoomRendererController::FillRenderers(const AssetManagement::SpriteReference& reference) {
    for (const RendererReference& waiting : m_RendererReferences) {
        // The search goes on after a match, as several renderers can wait for the same path.
        if (waiting.Path() == reference.Path()) waiting.SetSpriteInRenderer(reference.Asset());
    }
}

}  // namespace Corvane
