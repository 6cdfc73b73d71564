/*
 * Switches the heroine between her ordinary state and free flight. ToggleMode, called by the key
 * shortcut or a scene operation, flips the flag and passes it to OnToggle, which saves her state
 * and enters flight, or brings the saved state back.
 */
#include "game/core/debug/ghost_mode.h"

#include "engine/input/input.h"
#include "game/core/debug/ghost_state.h"
#include "game/heroine/player_controller.h"

REGISTER_COMPONENT(GhostMode);

void GhostMode::Describe(Schema<GhostMode>& schema) {
    schema.Status("m_Activated", &GhostMode::m_Activated);
    schema.Operation("ToggleMode", &GhostMode::ToggleMode);
    schema.Operation("OnToggle", &GhostMode::OnToggle);
}

void GhostMode::Update() {
    if (Input::IsHeld("<Keyboard>/leftCtrl") && Input::WasPressed("<Keyboard>/g")) ToggleMode();
}

void GhostMode::ToggleMode() {
    m_Activated = !m_Activated;
    Log::Info("GhostMode Activated: {0}", m_Activated ? "True" : "False");
    OnToggle(m_Activated);
}

void GhostMode::OnToggle(bool on) {
    const Ref<PlayerController> player = Get<PlayerController>();
    if (!player->cc) return;
    player->cc->SetEnabled(!on);
    if (on) {
        // This must be read before GoTo replaces the current state; read afterwards, it would be
        // the flight state itself, and there would be no way back.
        m_PreviousState = player->GetCurentState();
        player->GoTo<GhostState>();
    } else {
        // She gets back the very state object she left, which the shared pointer has kept alive in
        // the meantime.
        player->SetPlayerState(m_PreviousState);
    }
}
