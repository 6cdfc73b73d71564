/*
 * Lets the pointer grab a body and pull it along. Update decides whether the body is held, and
 * FixedUpdate steers it through its velocity while it is.
 */
#include "game/puzzles/scenery/draggable_rb.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"

REGISTER_COMPONENT(DraggableRB);

namespace {

Vec2 PointerInWorld() { return Camera::Main()->ScreenToWorld(Input::PrimaryPointer().position); }

}  // namespace

void DraggableRB::Describe(Schema<DraggableRB>& schema) { schema.Status("dragging", &DraggableRB::dragging); }

void DraggableRB::OnLoaded() {
    rb = Get<RigidBody>();
    Require(rb && Get<Collider>(), "needs a RigidBody and a collider beside it");
}

void DraggableRB::Update() {
    const Pointer& pointer = Input::PrimaryPointer();
    // The collider is tested only on the press. A held pointer that slides onto the body later
    // does not grab it, and one that outruns the body does not lose it.
    if (pointer.pressed) dragging = Get<Collider>()->Contains(PointerInWorld());
    if (!pointer.held) dragging = false;
}

void DraggableRB::FixedUpdate() {
    if (!dragging) return;
    // Clears any spin gained since the last step.
    rb->SetAngularVelocity(0.0f);
    rb->SetVelocity((PointerInWorld() - Position()) * rb->Mass() / Time::kFixedStep);
}
