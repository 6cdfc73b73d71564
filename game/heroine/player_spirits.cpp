/*
 * Decides which spirit container she can use and turns one button into two actions on it.
 * Containers enter and leave the overlap list, UpdatePossibleSpiritObjects picks one of them, and
 * SetCurrentSpiritObject moves the selection to it. The button then works on that choice: a short
 * press puts the selected spirit in, and a long one draws a spirit out. _startedPutIn ties the
 * hold and the release to a press that was accepted.
 */
#include "engine/animation/animator.h"
#include "game/core/framework/level_editor.h"
#include "game/core/framework/lists.h"
#include "game/core/input/button_action.h"
#include "game/heroine/player_audio_controller.h"
#include "game/heroine/player_controller.h"
#include "game/puzzles/activation/set_trigger_animation.h"
#include "game/puzzles/containers/spirit_object.h"
#include "game/puzzles/spirits/spirits_manager.h"

namespace {

/// The layer of a container's effect animation that bursts when a spirit comes out.
constexpr int kBurstLayer = 2;

// An empty container is of use only if it takes a spirit, and a filled one only if it gives one
// up.
bool IsUsable(const SpiritObject& container) {
    return container.spirits.empty() ? container.CanPutInSpirit() : container.CanRemoveSpirit();
}

float DistanceTo(const SpiritObject& container, Vec2 point) {
    const Ref<Collider>& body = container.physicalCollider;
    // The nearest point of the body counts, so a wide container is not judged by its distant
    // middle.
    return Distance(point, body ? body->ClosestPoint(point) : container.Position());
}

void ShowCharge(const SpiritObject& container, float share) {
    if (const Ref<SetTriggerAnimation> effect = container.GetSetAnimationEffect()) effect->SetFloatAnim(share);
}

}  // namespace

void PlayerController::AddSpiritObject(SpiritObject& container) { AddOnce(_overlappingSpiritObjects, &container); }

void PlayerController::RemoveSpiritObject(SpiritObject& container) {
    std::erase(_overlappingSpiritObjects, &container);
}

void PlayerController::UpdatePossibleSpiritObjects() {
    // Empty references must go first, because the loop below follows each one without a check.
    std::erase(_overlappingSpiritObjects, Ref<SpiritObject>());

    Ref<SpiritObject> closestObject;
    Ref<SpiritObject> facingObject;
    float shortest = kInfinity;
    for (const Ref<SpiritObject>& container : _overlappingSpiritObjects) {
        if (!IsUsable(*container)) continue;
        // A container in front beats a nearer one behind: one at 2 ahead wins over one at 0.5 at
        // her back. If several are in front, the last in the list wins.
        if (Sign(container->Position().x - Position().x) == GetForwardVector().x) facingObject = container;
        const float distance = DistanceTo(*container, {Position().x, Bounds().min.y});
        if (distance < shortest) {
            shortest = distance;
            closestObject = container;
        }
    }
    // With nothing usable both are null, and this clears the selection.
    SetCurrentSpiritObject(facingObject ? facingObject : closestObject);
}

void PlayerController::SetCurrentSpiritObject(Ref<SpiritObject> container) {
    if (container == onSpiritObject) return;
    if (onSpiritObject) {
        // She may walk away in the middle of a hold.
        ShowCharge(*onSpiritObject, 0.0f);
        Sounds().StopSFXRemovingSpirit();
        onSpiritObject->Unselected();
    }
    onSpiritObject = container;
    if (onSpiritObject) onSpiritObject->Selected();
}

void PlayerController::OnSpirit_Put_Absorb(const ButtonEventData& data) {
    if (_HoldingObject) return;
    if (data.currentState == InputState::PRESSED) {
        // A press made while the player is blocked is not accepted, so its hold and release do
        // nothing.
        _startedPutIn = !LevelEditor::instance->GetBlockPlayer();
    } else if (data.currentState == InputState::HOLD) {
        if (_startedPutIn && onSpiritObject) DrawSpiritOut(*onSpiritObject, data.holdTime);
    } else if (std::exchange(_startedPutIn, false)) {
        // With a limit of 0.5, letting go at 0.3 puts a spirit in. A later release does nothing
        // here, as the hold has had its turn.
        if (data.holdTime < _spiritPutMaxTime && onSpiritObject) PutSpiritIn(*onSpiritObject);
    }
}

void PlayerController::PutSpiritIn(SpiritObject& container) {
    Sounds().StopSFXRemovingSpirit();
    // Comes before the early return, since even a short hold may have begun to fill the effect.
    ShowCharge(container, 0.0f);
    Spirit* selected = spiritManager->SelectedSpirit();
    if (!selected || container.IsBeingAbsorbed()) return;
    Sounds().PlaySFXRemoveSpirit();
    container.AddSpirit(*selected, /*withAnimation=*/true);
}

void PlayerController::DrawSpiritOut(SpiritObject& container, float holdTime) {
    if (container.IsBeingAbsorbed() || !container.CanGiveSpiritToPlayer()) return;
    const Ref<SetTriggerAnimation> effect = container.GetSetAnimationEffect();
    if (holdTime < _spiritPutMaxTime) {
        if (effect) Sounds().PlaySFXRemovingSpirit();
        // Runs from 0 towards 1: held for 0.2 of 0.5, the charge stands at 0.4.
        ShowCharge(container, holdTime / _spiritPutMaxTime);
        return;
    }
    ShowCharge(container, 0.0f);
    if (effect) effect->GetAnimState()->Play("PartExplosion", kBurstLayer);
    Sounds().PlaySFXRemoveSpirit();
    container.RemoveSpirit();
    // Ends this press, so holding on does not draw out a second spirit.
    _startedPutIn = false;
}
