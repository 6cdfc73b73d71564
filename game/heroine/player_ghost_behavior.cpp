/*
 * Drives a set of ghosts as one trail. Active() spreads their starting delays and starts a single
 * routine, which updates them frame by frame and ends once the trail is off and the last image has
 * faded.
 */
#include "game/heroine/player_ghost_behavior.h"

#include "engine/render/mesh_renderer.h"

REGISTER_COMPONENT(PlayerGhostBehavior);

void PlayerGhostBehavior::Describe(Schema<PlayerGhostBehavior>& schema) {
    schema.Field("ghosts", &PlayerGhostBehavior::ghosts);
    schema.Field("playerMeshFilter", &PlayerGhostBehavior::playerMeshFilter);
    schema.Field("_duration", &PlayerGhostBehavior::_duration);
    schema.Status("_active", &PlayerGhostBehavior::_active);
    schema.Operation("Active", &PlayerGhostBehavior::Active);
}

void PlayerGhostBehavior::Awake() {
    for (const Ref<PlayerGhost>& ghost : ghosts) ghost->SetPlayerMesh(playerMeshFilter);
    Initialize();
}

void PlayerGhostBehavior::Initialize() {
    for (size_t i = 0; i < ghosts.size(); ++i) {
        ghosts[i]->ResetDeadBloom();
        // With four ghosts and 0.5 seconds the delays are 0, 0.125, 0.25 and 0.375.
        ghosts[i]->SetDelay(_duration * static_cast<float>(i) / static_cast<float>(ghosts.size()));
        ghosts[i]->SetDuration(_duration);
    }
}

void PlayerGhostBehavior::Active(bool on) {
    _active = on;
    if (!on) return;
    Initialize();
    // Switched on again during the fade-out, the old routine carries on; a second one would
    // advance the ghosts twice a frame.
    if (!update.IsRunning()) update = StartRoutine(Trail());
}

Routine PlayerGhostBehavior::Trail() {
    for (bool anyShowing = false; _active || anyShowing;) {
        anyShowing = false;
        for (const Ref<PlayerGhost>& ghost : ghosts) {
            // Once off, a ghost still waiting for its turn is left alone, so no new copy is taken.
            if (_active || ghost->IsAnimating()) ghost->UpdateGhost();
            anyShowing = anyShowing || ghost->IsAnimating();
        }
        co_await NextFrame();
    }
}
