/*
 * Plays an animator state when she takes a step while on this trigger. The trigger callback raises
 * a flag, and the step event uses it up.
 */
#include "game/puzzles/scenery/bridge_effect_trigger.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/core/framework/level_editor.h"
#include "game/core/framework/tags.h"
#include "game/heroine/player_controller.h"
#include "game/heroine/vessa_animation_controller.h"

REGISTER_COMPONENT(BridgeEffectTrigger);

void BridgeEffectTrigger::Describe(Schema<BridgeEffectTrigger>& schema) {
    schema.Field("animator", &BridgeEffectTrigger::animator).Required();
    schema.Field("effectAnim", &BridgeEffectTrigger::effectAnim).Required();
}

void BridgeEffectTrigger::OnEnable() {
    // The level's player and her animator must exist by the time this is enabled.
    LevelEditor::instance->player->animator->onVessaStep.AddWhileEnabled(this, &BridgeEffectTrigger::ExecuteAnim);
}

void BridgeEffectTrigger::OnTriggerStay(Collider& other) {
    if (other.HasTag(tags::Player)) _onPlayer = true;
}

void BridgeEffectTrigger::ExecuteAnim() {
    // Each step takes the flag down, and only another trigger callback raises it again. After she
    // leaves, one step at most can still play the effect.
    if (std::exchange(_onPlayer, false)) animator->Play(effectAnim);
}
