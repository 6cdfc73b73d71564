/*
 * Each frame, gives the tip bone the hinge's position and the main bone's rotation. Both are set
 * outright, so no error builds up.
 */
#include "game/puzzles/scenery/factory_box_pump.h"

REGISTER_COMPONENT(FactoryBoxPump);

void FactoryBoxPump::Describe(Schema<FactoryBoxPump>& schema) {
    schema.Field("tipBone", &FactoryBoxPump::tipBone).Required();
    schema.Field("mainBone", &FactoryBoxPump::mainBone).Required();
    schema.Field("hingePosition", &FactoryBoxPump::hingePosition).Required();
}

void FactoryBoxPump::Update() { tipBone->SetPositionAndRotation(hingePosition->Position(), mainBone->Rotation()); }
