/*
 * Drives a spirit puppet's animator flags, renderer colours and eye from values that the schema
 * exposes. Start fetches the animator and then pushes the stored values into it. After that,
 * SetMoving, SetNope and SetEffect each write the field and the animator flag together, so the two
 * stay in step. They use the animator without checking it, so SetAnimState has to run before any
 * of them. The eye is separate from all this: it moves only in UpdateScript and SetBasePosition.
 */
#include "game/puzzles/spirits/spirit_particle_control.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/puzzles/scenery/copy_position.h"
#include "game/puzzles/spirits/look_at_eye.h"

REGISTER_COMPONENT(SpiritParticleControl);

void SpiritParticleControl::Describe(Schema<SpiritParticleControl>& schema) {
    using Self = SpiritParticleControl;
    schema.Field("spiritType", &Self::spiritType);
    schema.Field("eye", &Self::eye).Required();
    schema.Field("basePart", &Self::basePart).Required();
    schema.Field("_positionTarget", &Self::_positionTarget).Required();
    schema.Field("lookAtEye", &Self::lookAtEye).Required();
    schema.Field("copyPosition", &Self::copyPosition).Required();
    schema.Field("baseList", &Self::baseList);
    schema.Field("arrowList", &Self::arrowList);
    schema.Field("mainColor", &Self::mainColor);
    schema.Field("arrowColor", &Self::arrowColor);
    schema.Field("moving", &Self::moving);
    schema.Field("nope", &Self::nope);
    schema.Field("vertical", &Self::vertical);
    schema.Field("horizontal", &Self::horizontal);
    schema.Field("effect", &Self::effect);
    schema.Operation("SetAnimState", &Self::SetAnimState);
    schema.Operation("SetAlphaSpirit", &Self::SetAlphaSpirit);
    schema.Operation("SetMoving", &Self::SetMoving);
    schema.Operation("SetEffect", &Self::SetEffect);
    schema.Operation("SetNope", &Self::SetNope);
    schema.Operation("UpdateScript", &Self::UpdateScript);
    schema.Operation("SetBasePosition", &Self::SetBasePosition);
    schema.Operation("SetTargetPosition", &Self::SetTargetPosition);
}

void SpiritParticleControl::Start() {
    // Has to come first, because SetSpirit reaches through anim at once.
    SetAnimState();
    SetSpirit();
}

void SpiritParticleControl::SetAnimState() { anim = Get<Animator>(); }

void SpiritParticleControl::SetSpirit() {
    const bool kinetic = spiritType == SpiritType::KINETIC;
    SetMoving(moving);
    SetNope(nope);
    // SetEffect picks the field by spirit type, so it must be handed that same field. Passing
    // effect on a kinetic spirit would overwrite its vertical setting.
    SetEffect(kinetic ? vertical : effect);
    // There is no setter for this flag, so the animator gets it only here.
    if (kinetic) anim->SetBool("horizontal", horizontal);
    for (const Ref<Renderer>& part : baseList) part->values.SetColor("colorMain", mainColor);
    for (const Ref<Renderer>& part : arrowList) part->values.SetColor("colorMain", arrowColor);
}

void SpiritParticleControl::SetAlphaSpirit(float alpha) {
    // Alpha is a value of its own beside colorMain, so fading leaves the colours set at the start
    // untouched.
    for (const Ref<Renderer>& part : baseList) part->values.SetFloat("_Alpha", alpha);
    for (const Ref<Renderer>& part : arrowList) part->values.SetFloat("_Alpha", alpha);
}

void SpiritParticleControl::SetMoving(bool value) {
    moving = value;
    anim->SetBool("moving", value);
}

void SpiritParticleControl::SetEffect(bool value) {
    // On a KINETIC spirit, SetEffect(true) sets vertical and the "vertical" flag and leaves effect
    // alone. On SIZE or ENERGY it sets effect and the "effect" flag.
    const bool kinetic = spiritType == SpiritType::KINETIC;
    (kinetic ? vertical : effect) = value;
    anim->SetBool(kinetic ? "vertical" : "effect", value);
}

void SpiritParticleControl::SetNope(bool value) {
    nope = value;
    anim->SetBool("nope", value);
}

void SpiritParticleControl::UpdateScript() {
    // The eye is placed before the two scripts step, so they run with it already at this call's
    // position.
    eye->Object().SetPosition3(_positionTarget->Position3());
    lookAtEye->UpdateScript();
    copyPosition->UpdateScript();
}

void SpiritParticleControl::SetBasePosition(Vec2 position) {
    // The target moves along with the eye. Left behind, it would pull the eye back to the old
    // place at the next UpdateScript.
    for (SceneObject* part : {basePart.Get(), &eye->Object(), _positionTarget.Get()}) {
        part->SetPosition3({position, 0.0f});
    }
}
