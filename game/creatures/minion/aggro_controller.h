#pragma once

#include "game/core/framework/singleton.h"
#include "game/creatures/minion/big_minion.h"

/// Knows the minions that are about, and tells the rest of the game when a chase starts or ends and when one dies.
class AggroController : public Singleton<AggroController> {
public:
    static void Describe(Schema<AggroController>& schema);

    void AddAggro(BigMinion* minion);
    /// Also starts listening to it.
    void SetCurrentAggro(BigMinion* minion);
    void RemoveAggro(BigMinion* minion);

    void HandleAggroState(BigMinionState state);
    void AggroChaseStart() { OnAggroChaseStart.Raise(); }
    void AggroChaseEnd() { OnAggroChaseEnd.Raise(); }
    void AggroDeath() { OnAggroDeath.Raise(); }

    Event<> OnAggroChaseStart;
    Event<> OnAggroChaseEnd;
    Event<> OnAggroDeath;

private:
    std::vector<Ref<BigMinion>> m_AggrosList;
    Ref<BigMinion> m_CurrentAggro;
};
