/*
 * Passes the events of minions on as game-wide signals for the start and end of a chase and for a
 * death.
 */
#include "game/creatures/minion/aggro_controller.h"

#include "game/core/framework/lists.h"

REGISTER_COMPONENT(AggroController);

using enum BigMinionState;

void AggroController::Describe(Schema<AggroController>& schema) {
    schema.Extends<Singleton>();
    schema.Status("m_AggrosList", &AggroController::m_AggrosList);
    schema.Status("m_CurrentAggro", &AggroController::m_CurrentAggro);
}

void AggroController::AddAggro(BigMinion* minion) { AddOnce(m_AggrosList, minion); }

// A minion that was current before stays subscribed, so its events still come through.
void AggroController::SetCurrentAggro(BigMinion* minion) {
    m_CurrentAggro = minion;
    minion->OnStateChanged.Add(this, &AggroController::HandleAggroState);
    // A death thus raises the end of the chase as well, whether or not one was under way.
    minion->OnAggroDeath.Add(this, &AggroController::AggroChaseEnd);
    minion->OnAggroDeath.Add(this, &AggroController::AggroDeath);
}

// A minion that isn't listed changes nothing.
void AggroController::RemoveAggro(BigMinion* minion) {
    if (std::erase(m_AggrosList, Ref(minion)) > 0 && m_CurrentAggro == minion) m_CurrentAggro = nullptr;
}

void AggroController::HandleAggroState(BigMinionState state) {
    if (state == CHASING) AggroChaseStart();
    if (state == FALLING || state == EDGE_FALLING || state == EDGE_FRONT_FALL) AggroChaseEnd();
}
