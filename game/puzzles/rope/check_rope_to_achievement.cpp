/*
 * Collects the ropes she has caught in `m_catch`, which runs parallel to `m_ropes`, and judges
 * them once she lands or dies. A jump from one of the ropes starts the wait for that moment, and
 * the next catch calls it off with the marks kept.
 */
#include "game/puzzles/rope/check_rope_to_achievement.h"

#include "game/core/achievements/achievement_manager.h"
#include "game/core/framework/level_editor.h"
#include "game/core/framework/lists.h"
#include "game/heroine/player_controller.h"
#include "game/puzzles/rope/rope_behavior.h"

REGISTER_COMPONENT(CheckRopeToAchievement);

void CheckRopeToAchievement::Describe(Schema<CheckRopeToAchievement>& schema) {
    schema.Field("m_index", &CheckRopeToAchievement::m_index);
    schema.Field("m_ropes", &CheckRopeToAchievement::m_ropes).Required();
}

void CheckRopeToAchievement::OnEnable() {
    PlayerController& player = *LevelEditor::instance->player;
    player.OnJumpFromRope.AddWhileEnabled(this, &CheckRopeToAchievement::JumpFromRope);
    player.OnGetRope.AddWhileEnabled(this, &CheckRopeToAchievement::GetRope);
}

void CheckRopeToAchievement::GetRope(RopeBehavior* rope) {
    for (size_t i = 0; i < m_ropes.size(); ++i) {
        if (m_ropes[i] == rope) m_catch[i] = true;
    }
    // Any rope ends the wait, even one outside the sequence, since she has not landed.
    _chekcPlayerCoroutine.Stop();
}

void CheckRopeToAchievement::JumpFromRope(RopeBehavior* rope) {
    if (rope && Contains(m_ropes, rope)) Restart(_chekcPlayerCoroutine, CheckIfPlayerIsAlive());
}

Routine CheckRopeToAchievement::CheckIfPlayerIsAlive() {
    const Ref<PlayerController> player = LevelEditor::instance->player;
    while (!player->isGrounded && !player->IsDead()) co_await NextFrame();

    if (!Contains(m_catch, false) && !player->IsDead()) AchievementManager::Instance()->AddRopeSequences(m_index);
    // Landing or dying clears the marks, whatever the outcome: after two ropes of three, she must
    // catch all three again.
    m_catch.assign(m_ropes.size(), false);
}
