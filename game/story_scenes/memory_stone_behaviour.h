#pragma once

#include "engine/scene/component.h"

/// A stone that holds someone's memory. Its script raises its three moments, and while it is the stone last enabled,
/// the MemoryStoneController passes them on.
class MemoryStoneBehaviour : public Component {
public:
    enum class Character { JOKER, THIEF, ARCHITECT, GUIDING_LIGHT };

    static void Describe(Schema<MemoryStoneBehaviour>& schema);

    Character CharacterMemory() const { return m_CharacterMemory; }

    void MemoryCollected() { OnMemoryCollected.Raise(m_CharacterMemory); }
    void StoneExplosion() { OnStoneExploded.Raise(m_CharacterMemory); }
    void StopAmbienceStone() { OnStopStone.Raise(m_CharacterMemory); }

    Event<Character> OnMemoryCollected;
    Event<Character> OnStoneExploded;
    Event<Character> OnStopStone;

private:
    void OnEnable() override;
    void OnDisable() override;

    Character m_CharacterMemory = Character::JOKER;
};
