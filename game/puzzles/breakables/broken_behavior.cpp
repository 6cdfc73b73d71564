/*
 * Holds a set of rigid bodies frozen as one obstacle and lets them loose when the chosen object
 * touches the trigger, at once or after a delay. Broken switches off the blocking colliders, frees
 * the pieces and may darken them; ResetObject undoes this from the stored positions and rotations.
 * Those two lists run parallel to the list of pieces, so the three must keep the same order and
 * length.
 */
#include "game/puzzles/breakables/broken_behavior.h"

#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/framework/objects.h"
#include "game/puzzles/breakables/rocks_break_reset.h"

REGISTER_COMPONENT(BrokenBehavior);

namespace {

constexpr float kDarkenTime = 0.5f;

}  // namespace

void BrokenBehavior::Describe(Schema<BrokenBehavior>& schema) {
    using Self = BrokenBehavior;
    schema.Field("parentObject", &Self::parentObject);
    schema.Field("objectsToBroken", &Self::objectsToBroken);
    schema.Field("boxColl", &Self::boxColl).Required();
    schema.Field("parentBoxColl", &Self::parentBoxColl);
    schema.Field("activeRigibodyies", &Self::activeRigibodyies);
    schema.Field("rigibodyRotation", &Self::rigibodyRotation);
    schema.Field("rigibodyPosition", &Self::rigibodyPosition);
    schema.Field("spriteRenderers", &Self::spriteRenderers);
    schema.Field("changeColor", &Self::changeColor);
    schema.Field("normalColor", &Self::normalColor);
    schema.Field("darkColor", &Self::darkColor);
    schema.Field("DoActionOnr", &Self::DoActionOnr);
    schema.Field("DoActionAfter", &Self::DoActionAfter);
    schema.Field("waitTime", &Self::waitTime);
    schema.Field("rockBreakReset", &Self::rockBreakReset);
    schema.Operation("Broken", &Self::Broken);
    schema.Operation("ResetObject", &Self::ResetObject);
    schema.Operation("SetRigibodysRotation", &Self::SetRigibodysRotation);
    schema.Operation("SetSpriteRenderer", &Self::SetSpriteRenderer);
}

void BrokenBehavior::OnLoaded() {
    // ResetObject uses one index for all three lists, so a shorter one would be read past its end.
    // Two empty lists are fine, because Awake then fills them.
    Require(rigibodyRotation.size() == rigibodyPosition.size() &&
                (rigibodyPosition.empty() || rigibodyPosition.size() == activeRigibodyies.size()),
            "needs a position and a rotation for every piece, or for none");
}

void BrokenBehavior::Awake() {
    if (rigibodyPosition.empty()) SetRigibodysRotation();
}

void BrokenBehavior::OnTriggerEnter(Collider& other) {
    // With no object chosen, touch breaks nothing, and Broken has to be called from elsewhere.
    if (!objectsToBroken) return;
    // A block keeps its solid collider on a child.
    if (&other.Object() != &objectsToBroken->Object() && objectsToBroken->coll2D != &other) return;
    if (waitTime <= 0.0f) {
        Broken();
        return;
    }
    // Raised before the wait, while the obstacle still blocks; DoActionOnr follows from Broken
    // when the time is up.
    DoActionAfter.Raise(true);
    StartRoutine(WaitTime());
}

Routine BrokenBehavior::WaitTime() {
    co_await Seconds(waitTime);
    Broken();
}

void BrokenBehavior::Broken() {
    DoActionOnr.Raise(true);
    SetBlocking(false);
    for (const Ref<RigidBody>& piece : activeRigibodyies) {
        // Both settings have to go: a kinematic piece would ignore gravity, and a frozen one could
        // not move.
        piece->SetKinematic(false);
        piece->SetConstraints(BodyConstraints::None);
    }
    if (!changeColor) return;
    // Gathers the renderers afresh from the pieces, in place of whatever the list held, so that
    // ChangeColor tints what is breaking now.
    SetSpriteRenderer();
    StartRoutine(ChangeColor());
}

Routine BrokenBehavior::ChangeColor() {
    co_await Over(kDarkenTime, [this](float t) { Tint(Lerp(normalColor, darkColor, t)); });
}

void BrokenBehavior::ResetObject() {
    // Must come first. A delayed break still waiting would otherwise call Broken on the restored
    // obstacle, and a darkening under way would paint over the normal colour set at the end.
    StopAllRoutines();
    SetBlocking(true);
    if (rockBreakReset) rockBreakReset->ResetPosition();
    for (size_t i = 0; i < rigibodyPosition.size(); ++i) {
        RigidBody& piece = *activeRigibodyies[i];
        // The piece is taken out of the simulation's hands before it is moved, so it stays where
        // it is put.
        piece.SetKinematic(true);
        piece.SetConstraints(BodyConstraints::FreezeAll);
        piece.Object().SetPosition3(rigibodyPosition[i]);
        // Only z is used, since that is where SetRigibodysRotation stores the angle; x and y are 0
        // there.
        piece.Object().SetRotation(rigibodyRotation[i].z);
        if (HingeJoint* hinge = piece.Get<HingeJoint>()) hinge->SetEnabled(true);
    }
    if (changeColor) Tint(normalColor);
}

void BrokenBehavior::SetRigibodysRotation() {
    // Clearing first makes a second call replace the notes, which keeps the lists as long as the
    // list of pieces. Call it while the pieces stand where a reset should return them, as it
    // records wherever they are.
    rigibodyRotation.clear();
    rigibodyPosition.clear();
    for (const Ref<RigidBody>& piece : activeRigibodyies) {
        rigibodyRotation.emplace_back(0.0f, 0.0f, piece->Object().Rotation());
        rigibodyPosition.push_back(piece->Object().Position3());
    }
}

void BrokenBehavior::SetSpriteRenderer() {
    spriteRenderers.clear();
    // A piece without a renderer still adds an entry, an empty one, which Tint skips.
    for (const Ref<RigidBody>& piece : activeRigibodyies) spriteRenderers.emplace_back(piece->Get<SpriteRenderer>());
}

void BrokenBehavior::SetBlocking(bool blocking) {
    boxColl->SetEnabled(blocking);
    if (parentBoxColl) parentBoxColl->SetEnabled(blocking);
}

void BrokenBehavior::Tint(Color color) {
    for (const Ref<SpriteRenderer>& renderer : spriteRenderers) {
        if (renderer) renderer->color = color;
    }
}
