/*
 * Tracks which rooms are active and which await unloading as the player moves between triggers.
 * Rooms add themselves in their Start and report enters and exits, which grow and shrink
 * m_ActiveRooms. Leaving a room unloads nothing by itself: dropped rooms of streamed levels queue
 * in m_RoomsToUnload until UnloadDisabledRooms passes them to the SpriteManager. Dead references
 * are purged at each scene load and again before rooms are dropped or unloaded.
 */
#include "game/core/rooms/rooms_controller.h"

#include "engine/scene/world.h"
#include "game/core/framework/lists.h"
#include "game/core/streaming/sprite_manager.h"

using Corvane::AssetManagement::SpriteManager;

REGISTER_COMPONENT(RoomsController);

namespace {

std::vector<Ref<Room>> WithNeighbours(Room& room) {
    std::vector<Ref<Room>> rooms{&room};
    rooms.insert(rooms.end(), room.AdjacentRooms().begin(), room.AdjacentRooms().end());
    return rooms;
}

}  // namespace

void RoomsController::Describe(Schema<RoomsController>& schema) {
    schema.Extends<Singleton<RoomsController>>();
    schema.Field("_debugMode", &RoomsController::_debugMode);
    schema.Status("m_RoomsList", &RoomsController::m_RoomsList);
    schema.Status("m_ActiveRooms", &RoomsController::m_ActiveRooms);
    schema.Status("m_RoomsToUnload", &RoomsController::m_RoomsToUnload);
    schema.Status("m_CurrentRoom", &RoomsController::m_CurrentRoom);
    schema.Operation("ActivateRoom", &RoomsController::ActivateRoom);
    schema.Operation("DeactivateRoom", &RoomsController::DeactivateRoom);
    schema.Operation("LoadRoom", &RoomsController::LoadRoom);
    schema.Operation("UnloadDisabledRooms", &RoomsController::UnloadDisabledRooms);
}

bool RoomsController::IsStreamed(GameLevels level) { return !Contains(IgnoredLevels, level); }

void RoomsController::AddRoom(Room& room) { AddOnce(m_RoomsList, &room); }

void RoomsController::ActivateRoom(Room& room) {
    m_CurrentRoom = &room;
    for (const Ref<Room>& joining : WithNeighbours(room)) {
        // Rooms already in the list are skipped. With rooms 1, 2 and 3 in a row, going from 1 to 2
        // finds 1 and 2 active and activates just 3.
        if (!AddOnce(m_ActiveRooms, joining)) continue;
        if (_debugMode) Log::Info("Queueing room {}", joining->RoomName());
        joining->ActivateRoom();
    }
}

void RoomsController::DeactivateRoom() {
    ForgetDestroyedRooms();
    // The exchange empties the member and the loop walks the old list, so pushing survivors back
    // does not disturb the iteration.
    for (const Ref<Room>& room : std::exchange(m_ActiveRooms, {})) {
        // With rooms 1, 2 and 3 in a row and the player gone from 2 into 3, room 2 stays because
        // its neighbour 3 holds the player, while room 1 is dropped.
        if (room->CharacterInAdjacentRoom()) {
            m_ActiveRooms.push_back(room);
            continue;
        }
        if (_debugMode) Log::Info("Unqueueing room {}", room->RoomName());
        room->DeactivateRoom();
        if (IsStreamed(room->Level())) m_RoomsToUnload.push_back(room);
    }
}

void RoomsController::LoadRoom(Room* room) {
    // A null room means there is nothing to stream, so Complete is called in place of a load and
    // no room is activated.
    if (!room) {
        SpriteManager::Instance()->Complete();
        return;
    }
    const std::vector<Ref<Room>> rooms = WithNeighbours(*room);
    if (_debugMode) Log::Info("Rooms to load: {}", rooms.size());
    SpriteManager::Instance()->LoadRooms(rooms);
    ActivateRoom(*room);
}

void RoomsController::UnloadDisabledRooms() {
    ForgetDestroyedRooms();
    if (_debugMode) Log::Info("Rooms to unload: {}", m_RoomsToUnload.size());
    SpriteManager::Instance()->UnloadRooms(std::exchange(m_RoomsToUnload, {}));
}

void RoomsController::Start() {
    World::Get().onSceneLoaded.Add(this, &RoomsController::ForgetDestroyedRooms);
    StartRoutine(AnnounceFirstRoom());
}

Routine RoomsController::AnnounceFirstRoom() {
    co_await Seconds(1.0f);
    // The loop walks a copy, so a handler of OnRoomEnter may change m_RoomsList. A room may also
    // be destroyed during the loop, hence the null test.
    for (const Ref<Room>& room : std::vector(m_RoomsList)) {
        if (!room || !room->InRoom()) continue;
        OnRoomEnter.Raise();
        if (_debugMode) Log::Info("OnRoomEnter()");
    }
}

void RoomsController::ForgetDestroyedRooms() {
    for (auto* rooms : {&m_RoomsList, &m_ActiveRooms, &m_RoomsToUnload}) {
        std::erase_if(*rooms, [](const Ref<Room>& room) { return !room; });
    }
}
