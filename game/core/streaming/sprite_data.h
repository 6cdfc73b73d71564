#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/schema.h"

namespace Corvane::Tools {

/// One room's sprites, each with its address.
class SpriteData {
public:
    static void Describe(Schema<SpriteData>& schema);

    const std::string& AssignedRoom() const { return m_AssignedRoom; }
    const Sprite* GetSprite(size_t index) const { return m_Sprites.at(index); }
    const std::string& GetPath(size_t index) const { return m_Paths.at(index); }

    void SetupDataObject(std::string roomName);
    void AddToCollection(std::string path, const Sprite* sprite);
    void ClearCollection();

private:
    std::string m_AssignedRoom;
    std::vector<const Sprite*> m_Sprites;
    std::vector<std::string> m_Paths;
};

/// A data asset with the sprites of a level, room by room. It is a record for tools: the game streams without it.
class SpriteDataSO {
public:
    static void Describe(Schema<SpriteDataSO>& schema);

    bool ContainsData(std::string_view roomName) const { return FindLast(roomName) != nullptr; }
    /// Of several entries for the room, the last. With none it warns and gives nothing.
    const SpriteData* GetDataCollection(std::string_view roomName) const;

    // A data asset cannot change while the game runs.
    void AddDataReference(std::string_view /*roomName*/, const std::vector<std::string>& /*paths*/) const {}
    void ClearDataReference(std::string_view /*roomName*/) const {}

private:
    const SpriteData* FindLast(std::string_view roomName) const;

    std::string name;
    std::vector<SpriteData> m_SpriteDataCollection;
};

}  // namespace Corvane::Tools
