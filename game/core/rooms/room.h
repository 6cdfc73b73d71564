#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "game/core/rooms/game_levels.h"

namespace Corvane {
class RoomManager;
}

/// The trigger around one room, on a child of the room's root. While the heroine is in a room, it and its
/// neighbours are active: their art is streamed in and their volumes are on.
class Room : public Component {
public:
    static void Describe(Schema<Room>& schema);

    static inline Event<GameLevels> OnEnterRoom;
    Event<> OnRoomActivated;
    Event<> OnRoomDeactivated;

    /// The name of the room's root.
    const std::string& RoomName() const;
    GameLevels Level() const { return level; }
    const std::vector<Ref<Room>>& AdjacentRooms() const { return m_AdjacentRooms; }
    Corvane::RoomManager* RoomManager() const;

    bool InRoom() const { return _inRoom; }
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active) { _isActive = active; }
    bool IsLoaded() const { return _isLoaded; }
    void SetIsLoaded(bool loaded) { _isLoaded = loaded; }

    void ActivateRoom();
    void DeactivateRoom() { _isActive = false; }
    void UnloadRoom() { OnRoomDeactivated.Raise(); }
    /// The room no longer sees the heroine.
    void DisableRoom();
    void DeactivateAdjacentRooms();

    bool CharacterInAdjacentRoom() const;
    bool AdjacentRoomsLoaded() const;

private:
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCharacterEnterThisRoom();

    std::vector<Ref<Room>> m_AdjacentRooms;
    GameLevels level = GameLevels::NULL_;

    Ref<Collider> m_RoomCollider;
    bool _isActive = false;
    bool _inRoom = false;
    bool _isLoaded = false;
};
