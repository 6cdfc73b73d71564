#pragma once

#include "game/core/framework/singleton.h"
#include "game/story_scenes/memory_stone_behaviour.h"

/// Passes on the moments of whichever memory stone is active, so that a listener need not know the stones.
class MemoryStoneController : public Singleton<MemoryStoneController> {
public:
    using Character = MemoryStoneBehaviour::Character;

    static void Describe(Schema<MemoryStoneController>& schema);

    void SetActiveStone(MemoryStoneBehaviour* stone);
    /// Whichever stone is active is let go of.
    void RemoveStone(MemoryStoneBehaviour* stone);
    void RegisterStoneEvent();
    void RemoveStoneEvent();
    void MemoryStoneSequenceEnded();

    Event<Character> OnStoneActivated;
    Event<Character> OnStoneExploded;
    Event<Character> OnStoneStop;
    Event<> OnSequenceEnded;

private:
    void StoneActivationEvent() { Relay(OnStoneActivated); }
    void StoneExplosionEvent() { Relay(OnStoneExploded); }
    void StoneStopEvent() { Relay(OnStoneStop); }
    void Relay(const Event<Character>& moment) const;

    Ref<MemoryStoneBehaviour> m_ActiveStone;
};
