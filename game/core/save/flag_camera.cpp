/*
 * Registers the component and binds its view size by name.
 */
#include "game/core/save/flag_camera.h"

REGISTER_COMPONENT(FlagCamera);

void FlagCamera::Describe(Schema<FlagCamera>& schema) {
    schema.Field("OrthographicSize", &FlagCamera::OrthographicSize);
}
