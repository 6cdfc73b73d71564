#pragma once

#include "engine/scene/component.h"

class RopeBehavior;

/// Watches one rope sequence. It is done when she catches every rope of it without touching the ground, and lands.
class CheckRopeToAchievement : public Component {
public:
    static void Describe(Schema<CheckRopeToAchievement>& schema);

private:
    void Awake() override { m_catch.assign(m_ropes.size(), false); }
    void OnEnable() override;

    void GetRope(RopeBehavior* rope);
    void JumpFromRope(RopeBehavior* rope);
    Routine CheckIfPlayerIsAlive();

    /// Which of the game's five sequences it is.
    int m_index = 0;
    std::vector<Ref<RopeBehavior>> m_ropes;

    std::vector<bool> m_catch;
    RoutineHandle _chekcPlayerCoroutine;
};
