#pragma once

#include "engine/scene/component.h"

class PlayerState;

/// On the heroine: left Ctrl and G let her fly through walls, and put her back.
class GhostMode : public Component {
public:
    static void Describe(Schema<GhostMode>& schema);

    void ToggleMode();
    void OnToggle(bool on);

private:
    void Update() override;

    bool m_Activated = false;
    std::shared_ptr<PlayerState> m_PreviousState;
};
