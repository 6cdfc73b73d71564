/*
 * Exposes a path point's flags and events to scene data, with operations that let a script raise
 * either event without Zizare being there.
 */
#include "game/creatures/zizare/zizare_points.h"

REGISTER_COMPONENT(ZizarePoints);

void ZizarePoints::Describe(Schema<ZizarePoints>& schema) {
    schema.Field("finalLightCreatureWay", &ZizarePoints::finalLightCreatureWay);
    schema.Field("waitPlayerLightCreature", &ZizarePoints::waitPlayerLightCreature);
    schema.Field("lastPoint", &ZizarePoints::lastPoint);
    schema.Field("OnDoActionWhenArrive", &ZizarePoints::OnDoActionWhenArrive);
    schema.Field("OnDoAction", &ZizarePoints::OnDoAction);
    schema.Operation("DoActionWhenArrive", &ZizarePoints::DoActionWhenArrive);
    schema.Operation("DoAction", &ZizarePoints::DoAction);
}
