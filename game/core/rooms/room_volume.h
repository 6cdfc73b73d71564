#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Corvane {
class RoomManager;
}

/// Keeps the post-processing volumes below it off until its room turns active.
class RoomVolume : public Component {
public:
    static void Describe(Schema<RoomVolume>& schema);

    void Setup(const Corvane::RoomManager& roomManager);

private:
    void Awake() override;
    void SetVolumesActive(bool active);

    std::vector<Ref<SceneObject>> m_RoomVolumes;
};
