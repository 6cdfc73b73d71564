#pragma once

#include "engine/scene/component.h"

class Animator;
class Room;
struct Sprite;

/// A checkpoint. Touching it saves the game; its object then switches itself off, so what should stay in sight
/// (`checkkpointAnim`) must stand beside it and not under it.
class FlagBehavior : public Component {
public:
    static constexpr std::string_view TAG = "FlagBehavior";

    static void Describe(Schema<FlagBehavior>& schema);

    /// The flag's share of a respawn at it.
    void Setup();
    void ActiveArt(bool withAudio);

    Ref<Room> AssignedRoom() const { return m_AssignedRoom; }
    bool IsRoomLoaded() const { return m_IsRoomLoaded; }
    /// The last two levels keep their art in the scene.
    bool IsInStreamedRoom() const;

    int flagID = 0;
    /// The load screen's thumbnail.
    const Sprite* flagImage = nullptr;
    /// Otherwise she is shown at once, without the rebirth.
    bool bornWithParticle = true;

    Event<> OnActivated;

private:
    void OnTriggerEnter(Collider& other) override;
    Routine WaitForRoom();
    void OnRoomLoaded() { m_IsRoomLoaded = true; }

    Ref<Room> m_AssignedRoom;
    Ref<Animator> checkkpointAnim;
    SceneEvent<> OnFlagLoad;

    bool _setuping = false;
    bool m_IsRoomLoaded = false;
    RoutineHandle _setupWait;
};
