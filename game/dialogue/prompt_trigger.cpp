/*
 * Decides when a zone asks for the scene's prompt and whether its button may act. Entering and
 * leaving are reported either by the scene, through the operations, or by a routine that looks
 * each frame at what is before the heroine's hands. Both ways go through OnPlayerEnterZone and
 * OnPlayerExitZone, so m_inside holds for either. CheckThereAreHoldableObject serves that routine
 * and CanStart alike, and may itself bring the prompt up.
 */
#include "game/dialogue/prompt_trigger.h"

#include "engine/physics/collider.h"
#include "game/core/framework/level_editor.h"
#include "game/core/framework/tags.h"
#include "game/dialogue/prompt_controller.h"
#include "game/heroine/player_controller.h"
#include "game/heroine/states/pull_push_state.h"
#include "game/puzzles/containers/spirit_object.h"
#include "game/puzzles/spirits/spirits_manager.h"

namespace Quellmark::Corvane::Dialogue {

REGISTER_COMPONENT(PromptTrigger);

namespace {

// The level editor and its player must exist before this is called, as neither is tested here.
PlayerController& Heroine() { return *LevelEditor::instance->player; }

bool IsMovable(const Objects& piece) {
    return piece.HasTag(tags::Object) || piece.HasTag(tags::JumpThru) || piece.HasTag(tags::Holdable);
}

}  // namespace

void PromptTrigger::Describe(Schema<PromptTrigger>& schema) {
    schema.Field("_holdButton", &PromptTrigger::_holdButton);
    schema.Field("_duration", &PromptTrigger::_duration);
    schema.Field("_flowchart", &PromptTrigger::_flowchart);
    schema.Field("whatButtonToAction", &PromptTrigger::whatButtonToAction);
    schema.Field("waitToStart", &PromptTrigger::waitToStart);
    schema.Field("requireSpirit", &PromptTrigger::requireSpirit);
    schema.Field("canStart", &PromptTrigger::canStart);
    schema.Field("justWorkOnGround", &PromptTrigger::justWorkOnGround);
    schema.Field("objectToCheck", &PromptTrigger::objectToCheck);
    schema.Field("spiritObject", &PromptTrigger::spiritObject);
    schema.Field("justWorkWithObjectContainThisTypeOfSpirit",
                 &PromptTrigger::justWorkWithObjectContainThisTypeOfSpirit);
    schema.Field("m_listenOnClose", &PromptTrigger::m_listenOnClose);
    schema.Operation("OnPlayerEnterZone", &PromptTrigger::OnPlayerEnterZone);
    schema.Operation("OnPlayerExitZone", &PromptTrigger::OnPlayerExitZone);
    schema.Operation("SetCanStart", &PromptTrigger::SetCanStart);
    schema.Operation("ActiveHoldObjectCheck", &PromptTrigger::ActiveHoldObjectCheck);
}

// ShowPrompt is ignored while a prompt is closing, so a zone entered in that time gets its prompt
// through this event. It subscribes only if the controller has set Instance by now.
void PromptTrigger::OnEnable() {
    if (!m_listenOnClose || !PromptController::Instance) return;
    PromptController::Instance->OnPromptDisabled.AddWhileEnabled(this, &PromptTrigger::CheckPlayerInside);
}

void PromptTrigger::OnPlayerEnterZone() {
    // Set before the spirit is checked, so that a zone refused for want of one still counts as
    // entered and can be shown by CheckPlayerInside later.
    m_inside = true;
    if (HasItsSpirit()) PromptController::Instance->ShowPrompt(*this);
}

void PromptTrigger::OnPlayerExitZone() {
    m_inside = false;
    canStart = false;
    if (PromptController::Instance) PromptController::Instance->ClosePrompt();
}

void PromptTrigger::CheckPlayerInside() {
    if (m_inside) OnPlayerEnterZone();
}

// Without a container requireSpirit decides; with one, requireSpirit is not looked at and the kind
// of spirit inside decides.
bool PromptTrigger::HasItsSpirit() const {
    if (!spiritObject) return !requireSpirit || Heroine().spiritManager->SelectedSpirit();
    switch (justWorkWithObjectContainThisTypeOfSpirit) {
        case SpiritType::SIZE: return spiritObject->AreThereSizeSpirit();
        case SpiritType::ENERGY: return spiritObject->AreThereEnergySpirit();
        case SpiritType::KINETIC: return spiritObject->AreThereKinecteSpirit();
    }
    return false;
}

// For INTERACT, waitToStart and canStart are not consulted. Asking is not free of effects there,
// since the check for holdable objects can show the prompt.
bool PromptTrigger::CanStart() {
    if (whatButtonToAction != DialogueButton::INTERACT) return !waitToStart || canStart;
    return !Heroine()._HoldingObject && !Heroine().IsIn<PullPushState>() && !CheckThereAreHoldableObject();
}

bool PromptTrigger::CheckThereAreHoldableObject() {
    const PlayerController& player = Heroine();
    // Carrying something gives false here, which CanStart would take as leave to start; that is
    // why it tests _HoldingObject itself.
    if (!player.isGrounded || player.pullObject || player._HoldingObject) return false;
    std::array<RaycastHit, 2> buffer;
    const auto isHoldable = [this](const RaycastHit& hit) { return hit && IsHoldable(*hit.collider); };
    if (std::ranges::none_of(player.ProbeHands(buffer), isHoldable)) return false;
    // Skipped while a prompt is up, so that a check on every frame does not ask for it again.
    if (!PromptController::Instance->ActivatedPrompt()) OnPlayerEnterZone();
    return true;
}

bool PromptTrigger::IsHoldable(const Collider& collider) const {
    const Objects* object = collider.Object().GetInParents<Objects>();
    if (!object || !IsMovable(*object) || !Heroine().IsBeforeHer(*object, collider)) return false;
    // The battery comes from objectToCheck, not from the collider that was hit. While it is being
    // absorbed the answer is no, even for a piece that could be pushed; if it can be held, the
    // push tests are skipped.
    const SpiritObject* battery = objectToCheck ? objectToCheck->spiritObject.Get() : nullptr;
    if (battery && battery->IsBeingAbsorbed()) return false;
    if (battery && battery->IsHoldable()) return true;
    if (!object->canBePush || object->isThisBig() || !CanPullPushObject(&collider)) return false;
    Log::Info("CANT DO IT");
    return true;
}

bool PromptTrigger::CanPullPushObject(const Collider* collider) { return Heroine().CanPullPushObject(collider); }

// Switching off also counts as leaving the zone, so it closes the prompt and clears canStart.
// Switching on twice keeps the one routine.
void PromptTrigger::ActiveHoldObjectCheck(bool active) {
    if (!active) {
        _checkHoldObjectRoutine.Stop();
        OnPlayerExitZone();
    } else if (!_checkHoldObjectRoutine.IsRunning()) {
        _checkHoldObjectRoutine = StartRoutine(WatchForHoldable());
    }
}

Routine PromptTrigger::WatchForHoldable() {
    while (true) {
        _thereAreObject = CheckThereAreHoldableObject();
        // The check above has already shown the prompt if there was a reason to, so just the
        // closing is left to do here.
        if (!_thereAreObject && PromptController::Instance->ActivatedPrompt()) OnPlayerExitZone();
        co_await NextFrame();
    }
}

}  // namespace Quellmark::Corvane::Dialogue
