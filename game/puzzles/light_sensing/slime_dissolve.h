#pragma once

#include "engine/scene/component.h"

class Animator;
class Renderer;

/// The look of a shadow barrier: it trembles when light is near, then melts away and is hidden.
class SlimeDissolve : public Component {
public:
    static void Describe(Schema<SlimeDissolve>& schema);

    /// From 0 at rest to 1 in full fright.
    void SetReraction(float value);
    void Reaction() { ShowFright(1.0f); }
    void Dissolve();
    /// Back to rest. It does not bring back what `Dissolve` has already hidden.
    void ResetObject();

    // The two delayed steps of the dissolve.
    void DisableCC();
    void Destroy();

private:
    void Start() override { Initialize(); }
    void Initialize();
    void ShowFright(float amount);

    Ref<SceneObject> mainGM;
    /// "_PulseSpeed", "_PulseStrength", "_gradSpeed" and "_gradScale" in full fright.
    Vec4 scared{0.0f, 0.02f, 0.5f, 12.28f};
    float reaction = 0.0f;
    float timeToInvokeDestrroy = 3.0f;
    float timeToDisableCollider = 3.5f;
    Ref<Collider> cc;

    Ref<Animator> anim;
    Ref<Renderer> mat;
    Vec4 initialReaction{0.0f};
    bool _initialized = false;
};
