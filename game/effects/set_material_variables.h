#pragma once

#include "engine/scene/component.h"

class SpriteRenderer;

/// Switches a shader flag on a group of sprites.
class SetMaterialVariables : public Component {
public:
    static void Describe(Schema<SetMaterialVariables>& schema);

    void TurnBoolOn(std::string_view name) { SetFlag(name, 1); }
    void TurnBoolOff(std::string_view name) { SetFlag(name, 0); }

private:
    void SetFlag(std::string_view name, int value);

    std::vector<Ref<SpriteRenderer>> spriteRernderer;
};
