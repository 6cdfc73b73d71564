/*
 * Collects a room's sprite renderers as the scene loads, lists their sprites and atlases with the
 * room's RoomRendererController under addresses built from an AtlasKey, and then empties the
 * renderers. The steps share m_Renderers, which GetRoomRenderers must have filled before the
 * others have anything to work on. LevelRoomReferenceList runs the same component's tools over a
 * stored list of rooms.
 */
#include "game/core/streaming/sprite_renderer_packing.h"

#include "engine/assets/asset_loader.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/framework/lists.h"
#include "game/core/rooms/room_manager.h"
#include "game/core/rooms/rooms_controller.h"
#include "game/core/streaming/room_renderer_controller.h"
#include "game/core/streaming/sprite_properties.h"

using Corvane::AssetManagement::AtlasKey;

REGISTER_COMPONENT(SpriteRendererPacking);
REGISTER_COMPONENT(LevelRoomReferenceList);

void SpriteRendererPacking::Describe(Schema<SpriteRendererPacking>& schema) {
    using Self = SpriteRendererPacking;
    schema.Field("m_SpritesParent", &Self::m_SpritesParent);
    schema.Field("ignoreTag", &Self::ignoreTag);
    schema.Field("OnlyDrawModeSimple", &Self::OnlyDrawModeSimple);
    schema.Field("roomName", &Self::roomName);
    schema.Field("m_Data", &Self::m_Data);
    schema.Status("m_Renderers", &Self::m_Renderers);
    schema.Status("m_SpriteNames", &Self::m_SpriteNames);
    schema.Operation("GetRoomRenderers", &Self::GetRoomRenderers);
    schema.Operation("RenameRenderObject", &Self::RenameRenderObject);
    schema.Operation("RemoveSpritesFromRenderers", &Self::RemoveSpritesFromRenderers);
    schema.Operation("ClearData", &Self::ClearData);
}

void SpriteRendererPacking::OnLoaded() {
    m_RoomReference = Get<Corvane::RoomRendererController>();
    const auto* root = Object().GetInParents<Corvane::RoomManager>();
    const Room* room = root ? root->Object().GetInChildren<Room>() : nullptr;
    Require(m_RoomReference && room, "belongs beside the RoomRendererController of a room");
    // Settled before any listing, because the name becomes part of the atlas keys and so of the
    // addresses.
    if (roomName.empty()) roomName = room->RoomName();
    if (!RoomsController::IsStreamed(room->Level())) return;

    GetRoomRenderers();
    ListWithController();
    // Comes last because listing skips renderers without a sprite. Emptied any earlier, the room
    // would have nothing listed.
    RemoveSpritesFromRenderers();
}

void SpriteRendererPacking::ListWithController() {
    // The map's keys are views and own no text, so the names behind them must last until the loop
    // ends. The renderers still hold their sprites at this point.
    std::map<std::string_view, AtlasKey> keys;
    for (const Ref<SpriteRenderer>& renderer : m_Renderers) {
        const Sprite* sprite = renderer->GetSprite();
        if (!sprite) continue;

        // Each atlas is a part of the room, listed ahead of the first sprite that it supplies.
        const std::string_view atlas = AtlasNameOf(sprite->name);
        // The number counts only if the atlas turns out to be new. For sprites from atlases a, a,
        // b, the first makes a \"Part 1\"; the second builds \"Part 2\" but try_emplace drops it;
        // b then becomes \"Part 2\".
        const std::string part = fmt::format("{}{}", AtlasKey::kPartWord, keys.size() + 1);
        const auto [entry, isNew] = keys.try_emplace(atlas, AtlasKey{"Game", part, roomName});
        const AtlasKey& key = entry->second;
        if (isNew) {
            // An atlas has no renderer of its own, hence the null. Its name is the key as text,
            // such as \"Game_Part 1_Cellar\" for a room called Cellar, which the loader later
            // parses back into a key.
            m_RoomReference->AssignRendererReference(nullptr, key.Text(),
                                                     key.AddressOf(atlas).append(AssetLoader::kAtlasExtension));
        }
        // Renderers that show the same sprite are listed one by one under the same address, while
        // its name is registered once.
        m_RoomReference->AssignRendererReference(renderer.Get(), sprite->name, key.AddressOf(sprite->name));
        RegisterSpriteKey(sprite->name);
    }
}

void SpriteRendererPacking::GetRoomRenderers() { GetSpriteRenderers(m_SpritesParent.Get()); }

SpriteRendererPacking::Renderers SpriteRendererPacking::GetSpriteRenderers(const SceneObject* parent) {
    // The field is checked as well as the argument, so a valid parent is still refused while
    // m_SpritesParent is unset.
    if (!m_SpritesParent || !parent) {
        Log::Error("Sprites parent object is unassigned.");
        return {};
    }
    // Inactive objects count too, or art that is hidden at load would keep its sprites and go
    // unlisted.
    const std::vector<SpriteRenderer*> found = parent->GetAllInChildren<SpriteRenderer>(/*includeInactive=*/true);
    for (SpriteRenderer* renderer : found) {
        const bool isSimple = renderer->DrawMode() == SpriteDrawMode::Simple;
        // Skipped renderers never enter m_Renderers, so they are neither listed nor emptied. With
        // OnlyDrawModeSimple off, a sliced renderer without the ignored tag is kept; with it on,
        // it is skipped.
        if (renderer->HasTag(ignoreTag) || (OnlyDrawModeSimple && !isSimple)) continue;
        // The size has to be taken now, while the written sprite is still in place. A
        // SpriteProperties that is already there is left alone, and so is the size it holds.
        if (!isSimple && !renderer->Get<SpriteProperties>()) renderer->Object().Add<SpriteProperties>().PropertySetup();
        // Adding once lets the collection be run again without doubling its entries.
        AddOnce(m_Renderers, renderer);
    }
    return found.empty() ? Renderers() : m_Renderers;
}

void SpriteRendererPacking::RegisterSpriteKey(const std::string& key) { AddOnce(m_SpriteNames, key); }

void SpriteRendererPacking::RenameRenderObject() {
    for (const Ref<SpriteRenderer>& renderer : m_Renderers) {
        // In a name without a slash rfind gives npos, and npos + 1 wraps round to 0, so the whole
        // name is kept. \"props/lamp\" becomes \"lamp\".
        if (const Sprite* sprite = renderer->GetSprite()) {
            // Without its folder: a slash in a name would be read as a path.
            renderer->Object().SetName(sprite->name.substr(sprite->name.rfind('/') + 1));
        } else {
            Log::Info("Sprite reference is null at {}", renderer->Name());
        }
    }
}

void SpriteRendererPacking::RemoveSpritesFromRenderers() {
    // The renderers themselves stay in the list, so the other tools can still reach them.
    for (const Ref<SpriteRenderer>& renderer : m_Renderers) renderer->SetSprite(nullptr);
}

void SpriteRendererPacking::ClearData() {
    m_Renderers.clear();
    m_SpriteNames.clear();
    // Relies on OnLoaded having found the controller.
    m_RoomReference->ClearReferences();
}

void LevelRoomReferenceList::Describe(Schema<LevelRoomReferenceList>& schema) {
    using Self = LevelRoomReferenceList;
    schema.Field("rooms", &Self::rooms);
    schema.Field("m_Data", &Self::m_Data);
    schema.Operation("GetAllRoomRerference", &Self::GetAllRoomRerference);
    schema.Operation("SetAllSpriteDataSO", &Self::SetAllSpriteDataSO);
    schema.Operation("RemoveAllSpriteDataSO", &Self::RemoveAllSpriteDataSO);
    schema.Operation("AddAllSprites", &Self::AddAllSprites);
    schema.Operation("RemoveAllSprites", &Self::RemoveAllSprites);
}

void LevelRoomReferenceList::GetAllRoomRerference() {
    const auto found = Object().GetAllInChildren<SpriteRendererPacking>(/*includeInactive=*/true);
    // Replaces the earlier list. The other operations work on this stored list, so rooms added
    // afterwards are passed over until it is gathered again.
    rooms.assign(found.begin(), found.end());
}

void LevelRoomReferenceList::SetAllSpriteDataSO() {
    for (const Ref<SpriteRendererPacking>& room : rooms) room->SetStoreData(m_Data);
}

void LevelRoomReferenceList::RemoveAllSpriteDataSO() {
    for (const Ref<SpriteRendererPacking>& room : rooms) room->SetStoreData({});
}

void LevelRoomReferenceList::AddAllSprites() {
    for (const Ref<SpriteRendererPacking>& room : rooms) room->ApplySpriteInRenderers();
}

void LevelRoomReferenceList::RemoveAllSprites() {
    for (const Ref<SpriteRendererPacking>& room : rooms) room->RemoveSpritesFromRenderers();
}
