#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/streaming/sprite_data.h"

class SpriteRenderer;

namespace Corvane {
class RoomRendererController;
}

/// Prepares a room for streaming. Rooms are written with their sprites in place; as the scene loads, this lists each
/// of the art's renderers with the RoomRendererController beside it, and empties them. A room of a level that is not
/// streamed is left as written.
class SpriteRendererPacking : public Component {
public:
    using Renderers = std::vector<Ref<SpriteRenderer>>;

    static void Describe(Schema<SpriteRendererPacking>& schema);

    void SetStoreData(Asset<Corvane::Tools::SpriteDataSO> data) { m_Data = std::move(data); }

    void GetRoomRenderers();
    /// Adds the renderers on and below `parent` to those collected, and gives all of them; none if it found none.
    Renderers GetSpriteRenderers(const SceneObject* parent);
    void RegisterSpriteKey(const std::string& key);
    void RenameRenderObject();
    void RemoveSpritesFromRenderers();
    void ClearData();

    // The steps of packing a room ahead of time. Packing at load leaves them nothing to do.
    void GetStoredData() {}
    void AssignRendererReference() {}
    void ApplySpriteInRenderers() {}
    void OnEditorSetSprite() {}
    void SetSpriteData(const std::vector<std::string>& /*paths*/) {}

private:
    void OnLoaded() override;
    void ListWithController();

    Ref<SceneObject> m_SpritesParent;
    std::string ignoreTag = "Particle";
    bool OnlyDrawModeSimple = false;
    /// Left empty, it is the name of the room's root.
    std::string roomName;
    Asset<Corvane::Tools::SpriteDataSO> m_Data;

    Ref<Corvane::RoomRendererController> m_RoomReference;
    Renderers m_Renderers;
    std::vector<std::string> m_SpriteNames;
};

/// Above the rooms of a level: works all their packing tools at once.
class LevelRoomReferenceList : public Component {
public:
    static void Describe(Schema<LevelRoomReferenceList>& schema);

    void GetAllRoomRerference();
    void SetAllSpriteDataSO();
    void RemoveAllSpriteDataSO();
    void AddAllSprites();
    void RemoveAllSprites();

private:
    std::vector<Ref<SpriteRendererPacking>> rooms;
    Asset<Corvane::Tools::SpriteDataSO> m_Data;
};
