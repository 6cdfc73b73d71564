#pragma once

#include "engine/scene/component.h"

class Animator;
class BoxCollider;

/// Scrubs scenery by where she is in its box: 0.75 at the left edge, 0.5 in the middle and 0.25 at the right.
class DistanceChangeScenarioAnim : public Component {
public:
    struct AnimStateConfig {
        struct BoolToActive {
            static void Describe(Schema<BoolToActive>& schema);

            std::string boolName;
        };

        static void Describe(Schema<AnimStateConfig>& schema);

        Ref<Animator> animator;
        /// The float that follows her.
        std::string variableName;
        BoolToActive boolClass;
    };

    static void Describe(Schema<DistanceChangeScenarioAnim>& schema);

    void ActiveBool(int index) { SetBool(index, true); }
    void DesactiveBool(int index) { SetBool(index, false); }

private:
    void OnTriggerStay(Collider& other) override;
    void SetBool(int index, bool value);

    Ref<BoxCollider> boxCollider;
    std::vector<AnimStateConfig> animators;
};
