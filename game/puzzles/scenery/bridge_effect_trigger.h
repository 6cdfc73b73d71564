#pragma once

#include "engine/scene/component.h"

class Animator;

/// Plays an effect at each of her steps on a bridge.
class BridgeEffectTrigger : public Component {
public:
    static void Describe(Schema<BridgeEffectTrigger>& schema);

private:
    void OnEnable() override;
    void OnTriggerStay(Collider& other) override;
    void ExecuteAnim();

    Ref<Animator> animator;
    /// The name of its state.
    std::string effectAnim;

    bool _onPlayer = false;
};
