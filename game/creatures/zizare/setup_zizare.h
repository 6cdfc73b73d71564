#pragma once

#include "engine/scene/component.h"
#include "game/creatures/zizare/light_creature.h"

/// Puts the director's companion where a respawn must find it. A checkpoint's `OnFlagLoad` calls it.
class SetupZizare : public Component {
public:
    static void Describe(Schema<SetupZizare>& schema);

    void Setup();

private:
    ZizareConfig m_ZizareConfig;
};
