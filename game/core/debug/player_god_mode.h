#pragma once

#include "game/core/debug/debug_property.h"

class PlayerController;

/// On the heroine: left Ctrl and I make her proof against the boss's light.
class PlayerGodMode : public DebugProperty {
public:
    void HandlePropertyActive(bool active) override;

private:
    void OnAwake() override;
    void Update() override;

    Ref<PlayerController> m_PlayerController;
};
