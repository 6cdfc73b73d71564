#pragma once

#include "engine/scene/component.h"

class SpriteRenderer;

/// Gives one sprite shader values of its own as it wakes, and leaves the material that it shares alone.
class SetSpriteMaterial : public Component {
public:
    static void Describe(Schema<SetSpriteMaterial>& schema);

private:
    struct VariableAndValueFloat {
        static void Describe(Schema<VariableAndValueFloat>& schema);

        std::string variable;
        float value = 0.0f;
    };

    void Awake() override;

    /// The object's own, if left out.
    Ref<SpriteRenderer> sprite;
    std::vector<VariableAndValueFloat> variableAndValue;
};
