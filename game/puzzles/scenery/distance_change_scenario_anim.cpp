/*
 * Maps the player's horizontal place in a box to a float on a list of animators, for as long as
 * she stays in the trigger. Once she leaves, the floats keep their last values. The same list
 * serves two operations that switch a bool on one entry, picked by its index.
 */
#include "game/puzzles/scenery/distance_change_scenario_anim.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/core/framework/tags.h"

REGISTER_COMPONENT(DistanceChangeScenarioAnim);

void DistanceChangeScenarioAnim::Describe(Schema<DistanceChangeScenarioAnim>& schema) {
    schema.Field("boxCollider", &DistanceChangeScenarioAnim::boxCollider).Required();
    schema.Field("animators", &DistanceChangeScenarioAnim::animators);
    schema.Operation("ActiveBool", &DistanceChangeScenarioAnim::ActiveBool);
    schema.Operation("DesactiveBool", &DistanceChangeScenarioAnim::DesactiveBool);
}

void DistanceChangeScenarioAnim::AnimStateConfig::BoolToActive::Describe(Schema<BoolToActive>& schema) {
    schema.Field("boolName", &BoolToActive::boolName);
}

void DistanceChangeScenarioAnim::AnimStateConfig::Describe(Schema<AnimStateConfig>& schema) {
    schema.Field("animator", &AnimStateConfig::animator).Required();
    schema.Field("variableName", &AnimStateConfig::variableName);
    schema.Field("boolClass", &AnimStateConfig::boolClass);
}

void DistanceChangeScenarioAnim::OnTriggerStay(Collider& other) {
    if (!other.HasTag(tags::Player)) return;
    // Runs from 0.5 at the left edge to -0.5 at the right, measured from this object's position
    // and not from the collider's centre. For a box 10 wide at x 20, with her at 17, the share is
    // 0.3 and the animators get 0.65.
    const float share = (Position().x - other.Position().x) / boxCollider->Size().x;
    for (const AnimStateConfig& config : animators)
        config.animator->SetFloat(config.variableName, (share + 1.0f) * 0.5f);
}

void DistanceChangeScenarioAnim::SetBool(int index, bool value) {
    // The index comes from the caller of the operation, so a bad one is logged and dropped before
    // it can reach past the list.
    if (index < 0 || index >= std::ssize(animators)) {
        LogError(fmt::format("has no animator {}", index));
        return;
    }
    animators[index].animator->SetBool(animators[index].boolClass.boolName, value);
}
