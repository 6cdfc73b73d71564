/*
 * Each frame, sets the animator's speed from the heroine's distance and copies six animated
 * values, with one shared emission and fixed-colour flag, into six shared materials. Stage and
 * ResetAnim only set triggers; the values themselves come from the clips. Once the object is
 * switched off the copying stops, and the materials keep what was last written.
 */
#include "game/creatures/boss/darurur_screens.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "game/core/framework/level_editor.h"
#include "game/heroine/player_controller.h"

namespace {

constexpr float kUnitsPerSpeed = 1.5f;
constexpr float kLeastSpeed = 1.0f;
constexpr float kGreatestSpeed = 10.0f;

}  // namespace

REGISTER_COMPONENT(DarururScreens);

void DarururScreens::Describe(Schema<DarururScreens>& schema) {
    // Each value goes to the material of the same number. Clips write to these fields, so their
    // names have to stay as the clips know them.
    schema.Field("screens1", &DarururScreens::screens1);
    schema.Field("screens2", &DarururScreens::screens2);
    schema.Field("screens3", &DarururScreens::screens3);
    schema.Field("screens4", &DarururScreens::screens4);
    schema.Field("screens5", &DarururScreens::screens5);
    schema.Field("screens6", &DarururScreens::screens6);
    schema.Field("mat1", &DarururScreens::mat1).Required();
    schema.Field("mat2", &DarururScreens::mat2).Required();
    schema.Field("mat3", &DarururScreens::mat3).Required();
    schema.Field("mat4", &DarururScreens::mat4).Required();
    schema.Field("mat5", &DarururScreens::mat5).Required();
    schema.Field("mat6", &DarururScreens::mat6).Required();
    schema.Field("fixedColor", &DarururScreens::fixedColor);
    schema.Field("emission", &DarururScreens::emission);
    schema.Field("anim", &DarururScreens::anim).Required();
    schema.Field("ProximityObj", &DarururScreens::ProximityObj).Required();
    schema.Status("distance", &DarururScreens::distance);

    schema.Operation("Stage", &DarururScreens::Stage);
    schema.Operation("ResetAnim", &DarururScreens::ResetAnim);
    schema.Operation("DestroyUpdate", &DarururScreens::DestroyUpdate);
    // DestroyUpdate asks for this by its string, so the two must be spelled alike.
    schema.Operation("DisableGM", &DarururScreens::DisableGM);
}

void DarururScreens::Stage(int stage) {
    if (stage == 1) anim->SetTrigger("Stage1");
    if (stage == 2) anim->SetTrigger("Stage2");
}

void DarururScreens::ResetAnim() {
    anim->SetTrigger("Reset");
    DisableGM();
}

void DarururScreens::Update() {
    PaceAnimator();
    // The shader value is set as an integer, so the flag is turned into 0 or 1 once for all six.
    fixedC = fixedColor ? 1 : 0;
    Show(*mat1, screens1);
    Show(*mat2, screens2);
    Show(*mat3, screens3);
    Show(*mat4, screens4);
    Show(*mat5, screens5);
    Show(*mat6, screens6);
}

void DarururScreens::PaceAnimator() {
    // Signed: it is negative while she is to the left of the object. At 6 units to the right it is
    // 4, and the clips run at "Speed" 4.
    distance = (LevelEditor::instance->player->Position().x - ProximityObj->Position().x) / kUnitsPerSpeed;
    // Outside 1.5 to 15 units to the right nothing is written, so the animator keeps its last
    // speed instead of stopping or running backwards.
    if (distance >= kLeastSpeed && distance <= kGreatestSpeed) anim->SetFloat("Speed", distance);
}

void DarururScreens::Show(const Renderer& screen, float activity) const {
    ShaderValues& values = screen.SharedMaterial().values;
    values.SetFloat("_LerpToActive", activity);
    values.SetFloat("_Emission", emission);
    values.SetInt("_FixedColor", fixedC);
}
