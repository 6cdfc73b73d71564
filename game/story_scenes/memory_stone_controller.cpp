#include "game/story_scenes/memory_stone_controller.h"

REGISTER_COMPONENT(MemoryStoneController);

void MemoryStoneController::Describe(Schema<MemoryStoneController>& schema) {
    schema.Extends<Singleton>();
    schema.Operation("MemoryStoneSequenceEnded", &MemoryStoneController::MemoryStoneSequenceEnded);
}

void MemoryStoneController::SetActiveStone(MemoryStoneBehaviour* stone) {
    m_ActiveStone = stone;
    RegisterStoneEvent();
}

void MemoryStoneController::RemoveStone(MemoryStoneBehaviour*) {
    RemoveStoneEvent();
    m_ActiveStone = nullptr;
}

void MemoryStoneController::RegisterStoneEvent() {
    if (!m_ActiveStone) return;
    // A stone that was replaced by another was never unregistered.
    RemoveStoneEvent();
    m_ActiveStone->OnMemoryCollected.Add(this, &MemoryStoneController::StoneActivationEvent);
    m_ActiveStone->OnStoneExploded.Add(this, &MemoryStoneController::StoneExplosionEvent);
    m_ActiveStone->OnStopStone.Add(this, &MemoryStoneController::StoneStopEvent);
}

void MemoryStoneController::RemoveStoneEvent() {
    if (!m_ActiveStone) return;
    m_ActiveStone->OnMemoryCollected.RemoveAll(this);
    m_ActiveStone->OnStoneExploded.RemoveAll(this);
    m_ActiveStone->OnStopStone.RemoveAll(this);
}

void MemoryStoneController::Relay(const Event<Character>& moment) const {
    if (m_ActiveStone) {
        moment.Raise(m_ActiveStone->CharacterMemory());
    } else {
        Log::Error("ActiveStone is null!");
    }
}

void MemoryStoneController::MemoryStoneSequenceEnded() {
    if (!OnSequenceEnded.HasHandlers()) return;
    Log::Info("OnSequenceEnded()");
    OnSequenceEnded.Raise();
}
