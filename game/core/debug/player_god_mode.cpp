#include "game/core/debug/player_god_mode.h"

#include "engine/input/input.h"
#include "game/heroine/player_controller.h"

REGISTER_COMPONENT(PlayerGodMode);

void PlayerGodMode::OnAwake() { m_PlayerController = Get<PlayerController>(); }

void PlayerGodMode::Update() {
    if (Input::IsHeld("<Keyboard>/leftCtrl") && Input::WasPressed("<Keyboard>/i")) ToggleProperty();
}

void PlayerGodMode::HandlePropertyActive(bool active) {
    DebugProperty::HandlePropertyActive(active);
    m_PlayerController->SetIsImmortal(active);
}
