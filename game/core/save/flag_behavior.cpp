/*
 * Serves a checkpoint in two ways. A touch by the player saves the level under flagID, plays the
 * art with sound and raises OnActivated. A respawn goes through Setup, which moves the player and
 * camera here, and then WaitForRoom, which holds until m_IsRoomLoaded is set before it plays the
 * art silently and raises OnFlagLoad.
 */
#include "game/core/save/flag_behavior.h"

#include "engine/animation/animator.h"
#include "engine/assets/sprite.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/core/audio/play_audio_emitter.h"
#include "game/core/audio/stop_musics.h"
#include "game/core/framework/level_editor.h"
#include "game/core/framework/log_utils.h"
#include "game/core/framework/tags.h"
#include "game/core/rooms/room.h"
#include "game/core/rooms/rooms_controller.h"
#include "game/core/save/set_music_on_save.h"
#include "game/core/save/vav_oza_test.h"
#include "game/core/streaming/sprite_manager.h"
#include "game/heroine/player_controller.h"

REGISTER_COMPONENT(FlagBehavior);

using Corvane::AssetManagement::SpriteManager;

void FlagBehavior::Describe(Schema<FlagBehavior>& schema) {
    schema.Field("flagID", &FlagBehavior::flagID).Required();
    schema.Field("m_AssignedRoom", &FlagBehavior::m_AssignedRoom);
    schema.Field("checkkpointAnim", &FlagBehavior::checkkpointAnim);
    schema.Field("flagImage", &FlagBehavior::flagImage);
    schema.Field("bornWithParticle", &FlagBehavior::bornWithParticle);
    schema.Field("OnFlagLoad", &FlagBehavior::OnFlagLoad);
    schema.Operation("Setup", &FlagBehavior::Setup);
    schema.Operation("ActiveArt", &FlagBehavior::ActiveArt);
}

// A flag with no assigned room counts as not streamed, so its respawn does not wait for art.
bool FlagBehavior::IsInStreamedRoom() const {
    return m_AssignedRoom && RoomsController::IsStreamed(m_AssignedRoom->Level());
}

void FlagBehavior::OnTriggerEnter(Collider& other) {
    if (_setuping || !other.HasTag(tags::Player)) return;

    VavOzaTest::SaveCurrentLevel(flagID);
    ActiveArt(true);
    OnActivated.Raise();
    if (m_AssignedRoom) {
        LogUtils::debugLog(TAG, fmt::format("激活的房间名字:{}", m_AssignedRoom->RoomName()));
        LogUtils::debugLog(TAG, fmt::format("激活房间的ID:{}", flagID));
        Log::Info("Activated flag: {0} ID: {1}", Name(), flagID);
    }
    Object().SetActive(false);
}

void FlagBehavior::ActiveArt(bool withAudio) {
    if (!checkkpointAnim) return;
    PlayAudioEmitter* sounds = checkkpointAnim->Get<PlayAudioEmitter>();
    if (withAudio && sounds) sounds->PlayAllAudio();
    checkkpointAnim->SetTrigger("Active");
}

void FlagBehavior::Setup() {
    // Set before the player is moved, because the move can touch this trigger and would otherwise
    // save the game again.
    _setuping = true;
    if (StopMusics::instance) StopMusics::instance->StopAllMusic();

    LevelEditor::instance->player->Object().SetPosition(Position() + kUp * 0.5f);
    LevelEditor::instance->mainCam->Object().SetPosition(Position());

    if (StopMusics::instance) StopMusics::instance->SetupTriggers();
    Restart(_setupWait, WaitForRoom());
}

Routine FlagBehavior::WaitForRoom() {
    const Ref<SpriteManager> sprites = SpriteManager::Instance();
    // Subscribed before the room is activated, so a completion that arrives during activation is
    // not missed.
    if (sprites) sprites->OnComplete.Add(this, &FlagBehavior::OnRoomLoaded);

    if (IsInStreamedRoom()) {
        m_AssignedRoom->ActivateRoom();
    } else {
        // No streaming is started for this flag, so the mark is set by hand; the wait below could
        // otherwise go on without end.
        m_IsRoomLoaded = true;
        // Disables the neighbours' colliders and clears their _inRoom, so they stop counting the
        // player as inside.
        if (m_AssignedRoom) m_AssignedRoom->DeactivateAdjacentRooms();
    }
    co_await Until([this] { return m_IsRoomLoaded; });

    ActiveArt(false);
    OnFlagLoad.Raise();
    if (SetMusicOnSave* musicConfig = Get<SetMusicOnSave>()) musicConfig->Setup();

    // The guard outlasts the wait by two frames, which leaves time for contacts caused by the move
    // to arrive and be ignored.
    co_await NextFrame();
    co_await NextFrame();
    _setuping = false;
    // Completions of later loads, which may belong to other rooms, must no longer reach this flag.
    if (sprites) sprites->OnComplete.RemoveAll(this);
    Object().SetActive(false);
}
