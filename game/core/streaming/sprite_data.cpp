/*
 * Keeps a room's sprites and their addresses as two lists that share an index, and finds such a
 * record by room name in a level's asset. The lookups share one search: GetDataCollection adds a
 * warning to it, while ContainsData asks it quietly.
 */
#include "game/core/streaming/sprite_data.h"

#include "engine/scene/log.h"

namespace Corvane::Tools {

void SpriteData::Describe(Schema<SpriteData>& schema) {
    schema.Field("m_AssignedRoom", &SpriteData::m_AssignedRoom);
    schema.Field("m_Sprites", &SpriteData::m_Sprites);
    schema.Field("m_Paths", &SpriteData::m_Paths);
}

void SpriteData::SetupDataObject(std::string roomName) {
    m_AssignedRoom = std::move(roomName);
    ClearCollection();
}

// Both lists grow together, so that one index gives a sprite and its own address.
void SpriteData::AddToCollection(std::string path, const Sprite* sprite) {
    m_Sprites.push_back(sprite);
    m_Paths.push_back(std::move(path));
}

void SpriteData::ClearCollection() {
    m_Sprites.clear();
    m_Paths.clear();
}

void SpriteDataSO::Describe(Schema<SpriteDataSO>& schema) {
    schema.Field("name", &SpriteDataSO::name);
    schema.Field("m_SpriteDataCollection", &SpriteDataSO::m_SpriteDataCollection);
}

const SpriteData* SpriteDataSO::GetDataCollection(std::string_view roomName) const {
    const SpriteData* data = FindLast(roomName);
    if (!data) Log::Warning("Collection {} dos not contains reference for {}", name, roomName);
    return data;
}

// Searching from the back lets a later entry win: with entries for rooms A, B, A, asking for A
// gives the third. The pointer leads into m_SpriteDataCollection and holds until that vector
// changes.
const SpriteData* SpriteDataSO::FindLast(std::string_view roomName) const {
    const auto found = std::find_if(m_SpriteDataCollection.rbegin(), m_SpriteDataCollection.rend(),
                                    [&](const SpriteData& data) { return data.AssignedRoom() == roomName; });
    return found == m_SpriteDataCollection.rend() ? nullptr : &*found;
}

}  // namespace Corvane::Tools
