#pragma once

#include "engine/scene/component.h"

class Animator;
class Renderer;

/// Carries what its animator's clips write to the six materials of the lair's screens. Every screen that is drawn with
/// one of those follows.
class DarururScreens : public Component {
public:
    static void Describe(Schema<DarururScreens>& schema);

    /// 1 or 2; any other does nothing.
    void Stage(int stage);
    void ResetAnim();
    void DestroyUpdate(float delay) { CallAfter(delay, "DisableGM"); }
    void DisableGM() { Object().SetActive(false); }

private:
    void Update() override;

    void PaceAnimator();
    void Show(const Renderer& screen, float activity) const;

    // From 0, a kept morning, to 1, a watching eye.
    float screens1 = 0.0f;
    float screens2 = 0.0f;
    float screens3 = 0.0f;
    float screens4 = 0.0f;
    float screens5 = 0.0f;
    float screens6 = 0.0f;
    Ref<Renderer> mat1;
    Ref<Renderer> mat2;
    Ref<Renderer> mat3;
    Ref<Renderer> mat4;
    Ref<Renderer> mat5;
    Ref<Renderer> mat6;
    /// The screens show no picture.
    bool fixedColor = true;
    float emission = 1.0f;
    Ref<Animator> anim;
    /// The clips run faster the farther to the right of this she is.
    Ref<SceneObject> ProximityObj;

    float distance = 0.0f;
    int fixedC = 1;
};
