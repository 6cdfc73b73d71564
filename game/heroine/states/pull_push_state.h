#pragma once

#include "engine/scene/math.h"
#include "game/heroine/states/player_state.h"

class BlockSpiritReference;
class Collider;
class Objects;

/// Pushing or pulling a loose piece. She is kinematic, so it is her probes that stop her at walls and edges.
class PullPushState : public PlayerState {
public:
    std::string_view Name() const override { return "PullPushState"; }
    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    bool KeepsHold() const;
    Vec2 Effort(float input);
    Vec2 Carry();
    void Scrape(float input) const;
    void LeanBack();

    bool IsPulling(float input) const;
    /// A wall is behind her, the way that she pulls.
    bool PlayerColliderCheck(float input) const;
    /// Something is pressing into her.
    bool PlayerColliderCheckWhenPushh() const;
    bool CheckIfThereAreGroundBack() const;
    /// The piece cannot go that way. A small spirit block there is shoved along, and slows it.
    bool ObjectColliderCheck(float input);
    /// 1 if the piece is on her right, and otherwise -1.
    float SideOfPiece() const;

    Ref<Objects> pullObject;
    Ref<Collider> _objectCollider;
    bool _isLight = false;
    float m_ExtraWeight = 1.0f;
    /// The spirit block found against the piece in this frame.
    Ref<BlockSpiritReference> blockSpiritReference;
    float _refVelocityPullPush = 0.0f;
};
