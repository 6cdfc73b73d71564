#pragma once

#include "game/core/save/save_manager.h"

/// Whether she has died in a no-death challenge. It lives in the save store alone, so it outlasts the reload that a
/// death brings and never needs to be read in.
struct DeathCheckData {
    using DeathCheckKeys = SaveManager::SaveKeys::DeathCheckKeys;

    static void Describe(Schema<DeathCheckData>& schema) { schema.Field("m_Key", &DeathCheckData::m_Key).Required(); }

    DeathCheckKeys Key() const { return m_Key; }
    bool Died() const { return SaveStore().Get(EnumName(m_Key), false); }
    void SetDied(bool died) const { SaveStore().Set(EnumName(m_Key), died); }

    DeathCheckKeys m_Key = DeathCheckKeys::LeapOfFaith;
};
