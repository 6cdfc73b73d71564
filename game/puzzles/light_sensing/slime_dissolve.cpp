/*
 * Drives a slime's look by blending four material values between rest and fright, and plays its
 * dissolve as an animation followed by two delayed steps. The values at rest are read from the
 * renderer once, and every later blend starts from them.
 */
#include "game/puzzles/light_sensing/slime_dissolve.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

REGISTER_COMPONENT(SlimeDissolve);

namespace {

// The order must match the components of `scared` and `initialReaction`, which are paired with
// these names by index.
constexpr std::string_view kFrightValues[] = {"_PulseSpeed", "_PulseStrength", "_gradSpeed", "_gradScale"};

}  // namespace

void SlimeDissolve::Describe(Schema<SlimeDissolve>& schema) {
    schema.Field("mainGM", &SlimeDissolve::mainGM).Required();
    schema.Field("scared", &SlimeDissolve::scared);
    schema.Field("reaction", &SlimeDissolve::reaction);
    schema.Field("timeToInvokeDestrroy", &SlimeDissolve::timeToInvokeDestrroy);
    schema.Field("timeToDisableCollider", &SlimeDissolve::timeToDisableCollider);
    schema.Field("cc", &SlimeDissolve::cc);
    schema.Operation("SetReraction", &SlimeDissolve::SetReraction);
    schema.Operation("Reaction", &SlimeDissolve::Reaction);
    schema.Operation("Dissolve", &SlimeDissolve::Dissolve);
    schema.Operation("ResetObject", &SlimeDissolve::ResetObject);
    schema.Operation("DisableCC", &SlimeDissolve::DisableCC);
    schema.Operation("Destroy", &SlimeDissolve::Destroy);
}

void SlimeDissolve::Initialize() {
    // Other code may call in before `Start`, so the methods that need the renderer or animator
    // come through here first. The values at rest must be read before `ShowFright` writes its own.
    if (std::exchange(_initialized, true)) return;
    mat = Get<Renderer>();
    anim = Get<Animator>();
    for (int i = 0; i < Vec4::length(); ++i) initialReaction[i] = mat->GetFloat(kFrightValues[i]);
}

void SlimeDissolve::ShowFright(float amount) {
    Initialize();
    // With 0.1 at rest and 0.5 in fright, an amount of 0.5 gives 0.3.
    const Vec4 blend = Lerp(initialReaction, scared, amount);
    for (int i = 0; i < Vec4::length(); ++i) mat->values.SetFloat(kFrightValues[i], blend[i]);
}

void SlimeDissolve::SetReraction(float value) {
    reaction = value;
    ShowFright(value);
}

void SlimeDissolve::Dissolve() {
    Initialize();
    anim->SetTrigger("Dissolve");
    // Both delays count from this moment. With the default times, `Destroy` comes at 3 seconds and
    // `DisableCC` at 3.5.
    CallAfter(timeToDisableCollider, "DisableCC");
    CallAfter(timeToInvokeDestrroy, "Destroy");
}

void SlimeDissolve::ResetObject() {
    // This must come first, since it also runs `Initialize`, which sets `anim`.
    SetReraction(0.0f);
    anim->Play("Idle", Animator::kAnyLayer, 1.0f);
}

void SlimeDissolve::DisableCC() {
    if (cc) cc->SetEnabled(false);
}

// The object is only made inactive, so it can be shown again.
void SlimeDissolve::Destroy() { mainGM->SetActive(false); }
