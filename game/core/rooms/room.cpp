/*
 * Turns the player's trigger contacts into room state and reports them to the RoomsController,
 * which calls ActivateRoom back on this room and its neighbours. _inRoom says where the player is,
 * while _isActive says whether the controller has taken the room in. Going inactive raises no
 * event: OnRoomDeactivated comes from UnloadRoom alone, so listeners stay switched on until then.
 */
#include "game/core/rooms/room.h"

#include "engine/physics/collider.h"
#include "game/core/framework/level_editor.h"
#include "game/core/framework/tags.h"
#include "game/core/rooms/room_manager.h"
#include "game/core/rooms/rooms_controller.h"
#include "game/core/streaming/sprite_manager.h"

using Corvane::AssetManagement::SpriteManager;

REGISTER_COMPONENT(Room);

namespace {

// A contact before the LevelEditor exists and reports the player ready is ignored; OnTriggerStay
// can pick it up later.
bool IsReadyHeroine(const Collider& other) {
    return LevelEditor::instance && LevelEditor::instance->IsPlayerReady() && other.HasTag(tags::Player);
}

}  // namespace

void Room::Describe(Schema<Room>& schema) {
    schema.Field("m_AdjacentRooms", &Room::m_AdjacentRooms);
    schema.Field("level", &Room::level);
    schema.Status("isActive", &Room::_isActive);
    schema.Status("inRoom", &Room::_inRoom);
    schema.Status("isLoaded", &Room::_isLoaded);
    schema.Operation("ActivateRoom", &Room::ActivateRoom);
    schema.Operation("DeactivateRoom", &Room::DeactivateRoom);
    schema.Operation("DisableRoom", &Room::DisableRoom);
    schema.Operation("DeactivateAdjacentRooms", &Room::DeactivateAdjacentRooms);
    schema.Operation("UnloadRoom", &Room::UnloadRoom);
}

const std::string& Room::RoomName() const { return Object().Parent() ? Object().Parent()->Name() : Name(); }

Corvane::RoomManager* Room::RoomManager() const { return Object().GetInParents<Corvane::RoomManager>(); }

void Room::ActivateRoom() {
    if (_isActive) return;
    _isActive = true;
    OnRoomActivated.Raise();
}

void Room::DisableRoom() {
    if (m_RoomCollider) m_RoomCollider->SetEnabled(false);
    _inRoom = false;
}

void Room::DeactivateAdjacentRooms() {
    for (const Ref<Room>& room : m_AdjacentRooms) room->DisableRoom();
}

// The room's own _inRoom is not tested, and a room without neighbours gives false.
bool Room::CharacterInAdjacentRoom() const {
    return std::any_of(m_AdjacentRooms.begin(), m_AdjacentRooms.end(), [](auto& room) { return room->_inRoom; });
}

// A room without neighbours gives true at once. The room's own _isLoaded plays no part.
bool Room::AdjacentRoomsLoaded() const {
    return std::all_of(m_AdjacentRooms.begin(), m_AdjacentRooms.end(), [](auto& room) { return room->_isLoaded; });
}

void Room::Awake() { m_RoomCollider = Get<Collider>(); }

void Room::Start() { RoomsController::Instance()->AddRoom(*this); }

void Room::OnTriggerEnter(Collider& other) {
    if (IsReadyHeroine(other)) OnCharacterEnterThisRoom();
}

void Room::OnTriggerStay(Collider& other) {
    // Catches a player who is already inside a room that is not active, either because the enter
    // was ignored or because the controller has dropped the room.
    if (!_isActive && IsReadyHeroine(other)) OnCharacterEnterThisRoom();
}

void Room::OnTriggerExit(Collider& other) {
    if (!IsReadyHeroine(other)) return;
    // Cleared before the controller is called, since its neighbour test would otherwise still find
    // the player here and keep the adjacent rooms active.
    _inRoom = false;
    RoomsController::Instance()->DeactivateRoom();
    if (const Ref<SpriteManager> sprites = SpriteManager::Instance()) sprites->ClearBufferedSprites(RoomName());
}

void Room::OnCharacterEnterThisRoom() {
    _inRoom = true;
    RoomsController::Instance()->ActivateRoom(*this);
    if (level != GameLevels::NULL_) OnEnterRoom.Raise(level);
}
