/*
 * Drains an image's fill from full to empty over a set time, where a new start replaces the run
 * under way.
 */
#include "game/core/debug/radial_debug_time.h"

#include "engine/ui/image.h"

REGISTER_COMPONENT(RadialDebugTime);

void RadialDebugTime::Describe(Schema<RadialDebugTime>& schema) {
    schema.Field("image", &RadialDebugTime::image).Required();
    schema.Field("time", &RadialDebugTime::time);
    schema.Operation("SetTime", &RadialDebugTime::SetTime);
    schema.Operation("StartAnim", &RadialDebugTime::StartAnim);
}

void RadialDebugTime::StartAnim() { Restart(_anim, Anim()); }

// At t = 0.25 the image is still 0.75 full.
Routine RadialDebugTime::Anim() {
    return Over(time, [this](float t) { image->fillAmount = 1.0f - t; });
}
