/*
 * Holds the references that Awake finds among the children, so that one part of a room can reach
 * another through this object. The getters return empty references until Awake has run.
 */
#pragma once

#include "engine/scene/component.h"

class ParallaxWithCollision;
class Room;
class RoomVolume;
class VisibleEnable;

namespace Corvane {

class RoomRendererController;

/// On a room's root: finds the room's parts among its children and wires them together.
class RoomManager : public Component {
public:
    static void Describe(Schema<RoomManager>& schema);

    // The leading :: is needed because inside this class the plain name Room means this getter,
    // not the type.
    Ref<::Room> Room() const { return m_Room; }
    Ref<Corvane::RoomRendererController> RoomRendererController() const { return m_RoomRendererController; }
    Ref<::VisibleEnable> VisibleEnable() const { return m_VisibleEnable; }
    Ref<::ParallaxWithCollision> ParallaxWithCollision() const { return m_ParallaxWithCollision; }
    Ref<RoomVolume> Volume() const { return m_Volume; }

private:
    void Awake() override;

    Ref<::VisibleEnable> m_VisibleEnable;
    Ref<Corvane::RoomRendererController> m_RoomRendererController;
    Ref<::ParallaxWithCollision> m_ParallaxWithCollision;
    Ref<::Room> m_Room;
    Ref<RoomVolume> m_Volume;
};

}  // namespace Corvane
