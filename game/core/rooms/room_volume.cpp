/*
 * Gathers the objects below it that carry a Volume and switches them as a group on the room's
 * events. Awake turns them off, and RoomManager calls Setup to subscribe.
 */
#include "game/core/rooms/room_volume.h"

#include "engine/render/volume.h"
#include "game/core/rooms/room.h"
#include "game/core/rooms/room_manager.h"

REGISTER_COMPONENT(RoomVolume);

void RoomVolume::Describe(Schema<RoomVolume>& schema) { schema.Status("m_RoomVolumes", &RoomVolume::m_RoomVolumes); }

void RoomVolume::Setup(const Corvane::RoomManager& roomManager) {
    roomManager.Room()->OnRoomActivated.Add(this, [this] { SetVolumesActive(true); });
    // Raised by UnloadRoom and not by DeactivateRoom, so the volumes outlast the moment the room
    // goes inactive.
    roomManager.Room()->OnRoomDeactivated.Add(this, [this] { SetVolumesActive(false); });
}

void RoomVolume::Awake() {
    for (const Volume* volume : Object().GetAllInChildren<Volume>()) m_RoomVolumes.emplace_back(&volume->Object());
    SetVolumesActive(false);
}

void RoomVolume::SetVolumesActive(bool active) {
    for (const Ref<SceneObject>& volume : m_RoomVolumes) volume->SetActive(active);
}
