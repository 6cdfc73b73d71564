#include "game/story_scenes/memory_stone_behaviour.h"

#include "game/story_scenes/memory_stone_controller.h"

REGISTER_COMPONENT(MemoryStoneBehaviour);

void MemoryStoneBehaviour::Describe(Schema<MemoryStoneBehaviour>& schema) {
    schema.Field("m_CharacterMemory", &MemoryStoneBehaviour::m_CharacterMemory);
    schema.Operation("MemoryCollected", &MemoryStoneBehaviour::MemoryCollected);
    schema.Operation("StoneExplosion", &MemoryStoneBehaviour::StoneExplosion);
    schema.Operation("StopAmbienceStone", &MemoryStoneBehaviour::StopAmbienceStone);
}

void MemoryStoneBehaviour::OnEnable() { MemoryStoneController::Instance()->SetActiveStone(this); }

void MemoryStoneBehaviour::OnDisable() {
    if (const auto controller = MemoryStoneController::Instance()) controller->RemoveStone(this);
}
