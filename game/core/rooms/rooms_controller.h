#pragma once

#include <vector>

#include "game/core/framework/singleton.h"
#include "game/core/rooms/room.h"

/// Keeps the set of active rooms. It outlives scene loads, which its rooms do not.
class RoomsController : public Singleton<RoomsController> {
public:
    static void Describe(Schema<RoomsController>& schema);

    /// The levels whose art is neither streamed nor unloaded.
    static constexpr std::array IgnoredLevels{GameLevels::NULL_, GameLevels::ASTRAL_PATHWAY,
                                              GameLevels::RITE_OF_PASSAGE};
    static bool IsStreamed(GameLevels level);

    /// Raised a second after the controller first runs, if the heroine is in a room by then.
    Event<> OnRoomEnter;

    bool IsDebugMode() const { return _debugMode; }

    void AddRoom(Room& room);
    /// Activates the room and its neighbours.
    void ActivateRoom(Room& room);
    /// Drops every active room that has the heroine in none of its neighbours. The one she stands in may be among
    /// them; it enters itself again on the next physics step.
    void DeactivateRoom();
    /// Streams the room and its neighbours for a respawn. Wait for `Room::AdjacentRoomsLoaded` afterwards.
    void LoadRoom(Room* room);
    void UnloadDisabledRooms();

private:
    void Start() override;
    Routine AnnounceFirstRoom();
    void ForgetDestroyedRooms();

    bool _debugMode = true;

    std::vector<Ref<Room>> m_RoomsList;
    std::vector<Ref<Room>> m_ActiveRooms;
    std::vector<Ref<Room>> m_RoomsToUnload;
    Ref<Room> m_CurrentRoom;
};
