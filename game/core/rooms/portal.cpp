/*
 * Listens for the interact button while the player is inside the trigger, then performs the move
 * in separate stages. PreTeleport blocks the player, locks the camera and raises OnTeleport; the
 * stages after it do not call each other, so the event's handler has to run them. PosTeleport
 * releases the camera, but leaves the player blocked when freePlayerAfterTeleport is false.
 */
#include "game/core/rooms/portal.h"

#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "game/core/framework/level_editor.h"
#include "game/core/framework/tags.h"
#include "game/core/input/input_manager.h"
#include "game/heroine/player_controller.h"

namespace Quellmark::Corvane {

REGISTER_COMPONENT(Portal);

void Portal::Describe(Schema<Portal>& schema) {
    schema.Field("TargetTeleport", &Portal::TargetTeleport).Required();
    schema.Field("freePlayerAfterTeleport", &Portal::freePlayerAfterTeleport);
    schema.Field("OnTeleport", &Portal::OnTeleport).Required();
    schema.Field("onFinishFadeIn", &Portal::onFinishFadeIn);
    schema.Field("OnTeleportFinished", &Portal::OnTeleportFinished);
    schema.Field("OnTeleportFinishedLoadingScreen", &Portal::OnTeleportFinishedLoadingScreen);
    schema.Operation("PreTeleport", &Portal::PreTeleport);
    schema.Operation("Teleport", &Portal::Teleport);
    schema.Operation("PosTeleport", &Portal::PosTeleport);
    schema.Operation("PosLoadingScreen", &Portal::PosLoadingScreen);
}

void Portal::Start() {
    _interactableButton = LevelEditor::instance->inputManager->GetInputAction(ButtonEventNames::INTERACT);
}

void Portal::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(tags::Player) || !_interactableButton) return;
    // Any earlier binding is dropped first, so a second enter with no exit between leaves one
    // binding and not two.
    Unbind();
    _interactableButton->Bind(this, &Portal::OnInteract);
}

void Portal::OnTriggerExit(Collider& other) {
    if (other.HasTag(tags::Player)) Unbind();
}

void Portal::Unbind() {
    if (_interactableButton) _interactableButton->Unbind(this, &Portal::OnInteract);
}

void Portal::OnInteract(const ButtonEventData& data) {
    if (data.currentState == InputState::PRESSED) PreTeleport();
}

void Portal::PreTeleport() {
    LevelEditor::instance->SetBlockPlayer(true);
    LevelEditor::instance->LockCamera();
    // Without this, another press while the player still overlaps the trigger would start the
    // stages again.
    Unbind();
    OnTeleport.Raise(this);
}

void Portal::Teleport() {
    onFinishFadeIn.Raise(true);
    LevelEditor& director = *LevelEditor::instance;
    // The blend time goes to zero before both positions change, so the view need not glide across
    // the distance.
    director.mainCamBrain->RetimeBlend(0.0f);
    director.player->Object().SetPosition(TargetTeleport->Position());
    director.mainCam->Object().SetPosition(TargetTeleport->Position());
}

void Portal::PosTeleport() {
    OnTeleportFinished.Raise(true);
    LevelEditor::instance->ReleaseCamera();
    if (freePlayerAfterTeleport) LevelEditor::instance->SetBlockPlayer(false);
}

}  // namespace Quellmark::Corvane
