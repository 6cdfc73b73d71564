/*
 * Joins the player to the platform through a slider joint when she stands on it, and parts them
 * when she jumps or gets too far from its middle. Whether the joint is enabled serves as the
 * record of whether she is held.
 */
#include "game/puzzles/mechanisms/connect_to_slider_joint.h"

#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "game/core/framework/level_editor.h"
#include "game/core/framework/tags.h"
#include "game/heroine/player_controller.h"

REGISTER_COMPONENT(ConnectToSliderJoint);

namespace {

constexpr float kFreeTimeAfterJump = 0.3f;

}  // namespace

void ConnectToSliderJoint::Describe(Schema<ConnectToSliderJoint>& schema) {
    schema.Field("sliderJoint", &ConnectToSliderJoint::sliderJoint).Required();
    schema.Field("kBreakingDistance", &ConnectToSliderJoint::kBreakingDistance);
}

void ConnectToSliderJoint::OnCollisionStay(const Collision& collision) {
    // A joint that starts out enabled with no body would never catch her.
    if (sliderJoint->IsEnabled() || _blockDetect || !collision.collider.Object().IsOnLayer(layers::Player)) return;
    // Only a contact whose normal points straight down counts, so touching a side does not attach
    // her.
    if (Approximately(collision.normal.y, -1.0f)) ConnectTo(*collision.collider.Body());
}

void ConnectToSliderJoint::FixedUpdate() {
    const RigidBody* rider = sliderJoint->ConnectedBody();
    // Only the horizontal distance counts: with a width of 4 she is let go at 2 units from the
    // middle.
    if (rider && std::abs(Position().x - rider->Position().x) >= 0.5f * kBreakingDistance) {
        Disconnect(LevelEditor::instance->player.Get());
    }
}

void ConnectToSliderJoint::ConnectTo(RigidBody& body) {
    sliderJoint->SetEnabled(true);
    sliderJoint->SetConnectedBody(&body);
    // Paired with the removal in `Disconnect`.
    LevelEditor::instance->player->onJump.Add(this, &ConnectToSliderJoint::OnCharacterJump);
}

void ConnectToSliderJoint::Disconnect(PlayerController* player) {
    sliderJoint->SetEnabled(false);
    sliderJoint->SetConnectedBody(nullptr);
    player->onJump.Remove(this, &ConnectToSliderJoint::OnCharacterJump);
}

void ConnectToSliderJoint::OnCharacterJump(PlayerController* player) {
    StartRoutine(WaitAfterJump());
    Disconnect(player);
}

Routine ConnectToSliderJoint::WaitAfterJump() {
    // Keeps `OnCollisionStay` from catching her again while she may still touch the platform.
    _blockDetect = true;
    co_await Seconds(kFreeTimeAfterJump);
    _blockDetect = false;
}
