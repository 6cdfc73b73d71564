/*
 * Finds the parts of a room once, in Awake, and then introduces itself to those that need to reach
 * the others.
 */
#include "game/core/rooms/room_manager.h"

#include "game/core/rooms/room.h"
#include "game/core/rooms/room_volume.h"
#include "game/core/rooms/visible_enable.h"
#include "game/core/streaming/room_renderer_controller.h"
#include "game/puzzles/scenery/parallax_with_collision.h"

namespace Corvane {

REGISTER_COMPONENT(RoomManager);

void RoomManager::Describe(Schema<RoomManager>& schema) { schema.Status("m_Room", &RoomManager::m_Room); }

void RoomManager::Awake() {
    m_VisibleEnable = Object().GetInChildren<::VisibleEnable>();
    m_RoomRendererController = Object().GetInChildren<Corvane::RoomRendererController>();
    m_ParallaxWithCollision = Object().GetInChildren<::ParallaxWithCollision>();
    m_Room = Object().GetInChildren<::Room>();
    m_Volume = Object().GetInChildren<RoomVolume>();

    // Setup must follow the lookups, because RoomVolume::Setup reads Room() straight away. A room
    // may lack a RoomVolume, but not a renderer controller.
    m_RoomRendererController->Setup(*this);
    if (m_Volume) m_Volume->Setup(*this);
}

}  // namespace Corvane
