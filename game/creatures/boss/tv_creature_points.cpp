/*
 * Registers a path point as a scene component and lists its fields, of which only objectScript is
 * required.
 */
#include "game/creatures/boss/tv_creature_points.h"

#include "game/core/framework/objects.h"

REGISTER_COMPONENT(TVCreaturePoints);

void TVCreaturePoints::Describe(Schema<TVCreaturePoints>& schema) {
    schema.Field("objectScript", &TVCreaturePoints::objectScript).Required();
    schema.Field("stopCreature", &TVCreaturePoints::stopCreature);
    schema.Field("distance", &TVCreaturePoints::distance);
}
