/*
 * Sets the object's local rotation afresh each frame, so other turning does not add up.
 */
#include "game/puzzles/scenery/block_rotate_object.h"

REGISTER_COMPONENT(BlockRotateObject);

void BlockRotateObject::Describe(Schema<BlockRotateObject>& schema) {
    schema.Field("angle", &BlockRotateObject::angle);
    schema.Field("parentRelative", &BlockRotateObject::parentRelative);
}

void BlockRotateObject::Update() {
    const float parentZ = parentRelative && Object().Parent() ? Object().Parent()->LocalRotation() : 0.0f;
    // With an angle of 0 and a parent turned to 30, this gives -30, and the two cancel out.
    Object().SetLocalRotation(angle - parentZ);
}
