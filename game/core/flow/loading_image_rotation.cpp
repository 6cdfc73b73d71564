/*
 * Adds speed times the frame's time to the local angle and wraps at 360, so it stays small.
 */
#include "game/core/flow/loading_image_rotation.h"

REGISTER_COMPONENT(LoadingImageRotation);

void LoadingImageRotation::Describe(Schema<LoadingImageRotation>& schema) {
    schema.Field("speed", &LoadingImageRotation::speed);
}

void LoadingImageRotation::Update() {
    Object().SetLocalRotation(Repeat(Object().LocalRotation() + speed * Time::Delta(), 360.0f));
}
