#pragma once

#include "game/heroine/player_ghost.h"

/// Her trail of after-images, taken in turn at even intervals.
class PlayerGhostBehavior : public Component {
public:
    static void Describe(Schema<PlayerGhostBehavior>& schema);

    /// Switched off, the images that are showing still fade out.
    void Active(bool on);
    void Initialize();

private:
    void Awake() override;
    Routine Trail();

    std::vector<Ref<PlayerGhost>> ghosts;
    std::vector<Ref<MeshRenderer>> playerMeshFilter;
    /// How long each image takes to fade.
    float _duration = 0.5f;

    bool _active = false;
    RoutineHandle update;
};
