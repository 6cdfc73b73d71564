/*
 * Registers the block and binds its members to names, grouped as in the class: body and delays,
 * energy, travel, growth, then operations. Settings and links are declared as fields, and the
 * values that the block changes while it runs, such as its phases, as status. The operations at
 * the end expose methods by name.
 */
#include "engine/audio/sound_emitter.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/framework/objects.h"
#include "game/puzzles/containers/block_spirit.h"
#include "game/puzzles/containers/resize_check.h"
#include "game/puzzles/containers/size_object_animation.h"
#include "game/puzzles/energy/energy_receiver.h"
#include "game/puzzles/spirits/spirit.h"

REGISTER_COMPONENT(BlockSpirit);

void BlockSpirit::Describe(Schema<BlockSpirit>& schema) {
    using Self = BlockSpirit;
    schema.Extends<SpiritObject>();
    // The travel and growth code uses the parent object and the body without a null check, so both
    // are required. Links such as the particles, the marker and the rising sound are tested before
    // use and may stay empty.
    schema.Field("parentObject", &Self::parentObject).Required();
    schema.Field("rb2D", &Self::rb2D).Required();
    schema.Field("blockRotation", &Self::blockRotation);
    schema.Field("blockRigibody", &Self::blockRigibody);
    schema.Field("waitIn", &Self::waitIn);
    schema.Field("waitOut", &Self::waitOut);

    schema.Field("energyReceiver", &Self::energyReceiver);
    schema.Field("light2D", &Self::light2D);
    schema.Field("circleColliderRange", &Self::circleColliderRange);
    schema.Field("spriteEnergyRange", &Self::spriteEnergyRange);
    // Serves the collider and its sprite together: a small block with a range of 2 gets a collider
    // radius of 2 and a sprite scale of 4, the diameter.
    schema.Field("batteryRange", &Self::batteryRange);
    schema.Field("lightRange", &Self::lightRange);
    schema.Field("energy", &Self::energy);
    schema.Field("actionOnStartTurningOnEnergy", &Self::actionOnStartTurningOnEnergy);
    schema.Field("actionOnLightOnEnergy", &Self::actionOnLightOnEnergy);
    schema.Field("actionOnStartTurningOffEnergy", &Self::actionOnStartTurningOffEnergy);
    schema.Field("actionOnLightOffEnergy", &Self::actionOnLightOffEnergy);
    schema.Status("_withEnergy", &Self::_withEnergy);

    schema.Field("velocityOn", &Self::velocityOn);
    // Holds speeds, not a direction: each axis is multiplied by the direction to the target. With
    // (2, 3) and a target straight below, the product is (0, -3).
    schema.Field("velocityOff", &Self::velocityOff);
    schema.Field("duration", &Self::duration);
    // Read from 0 to 1 by a push, as its time passes, and from 1 down towards 0 by a return, as
    // the way left shrinks. A curve that is zero near 1 would therefore keep a return from setting
    // off.
    schema.Field("accelerationCurve", &Self::accelerationCurve);
    schema.Field("useGravityCurve", &Self::useGravityCurve);
    // Taken off the duration in a real push only; UpdateFinalPosition reckons with the whole
    // duration.
    schema.Field("_reduceTheDurationOnMoveIn", &Self::_reduceTheDurationOnMoveIn);
    // Chooses where a driven return ends: at the point where the last push began if set, otherwise
    // at the initial position.
    schema.Field("returnToInitialInteractPosition", &Self::returnToInitialInteractPosition);
    // Besides ending a push early, this makes a spirit that is not continuous finish with a call
    // to RePositioning once it has been removed.
    schema.Field("returnAfterInactivity", &Self::returnAfterInactivity);
    schema.Field("maxDistanceWithoutCharacter", &Self::maxDistanceWithoutCharacter);
    schema.Field("finalPositionObject", &Self::finalPositionObject);
    schema.Field("sfx_Rising", &Self::sfx_Rising);
    schema.Field("actionOnStartTurningOnKinetic", &Self::actionOnStartTurningOnKinetic);
    schema.Field("actionOnLightOnKinetic", &Self::actionOnLightOnKinetic);
    schema.Field("actionOnStartTurningOffKinetic", &Self::actionOnStartTurningOffKinetic);
    schema.Field("actionOnLightOffKinetic", &Self::actionOnLightOffKinetic);
    schema.Field("actionOnReturnedToInitialPosition", &Self::actionOnReturnedToInitialPosition);
    schema.Field("actionOnRemoveSpiritAfterTime", &Self::actionOnRemoveSpiritAfterTime);
    // The phase belongs to the cycle, while _blockIfKineticMoving tells whether a routine still
    // holds the block. The two change at different moments: the phase moves on right after the
    // delay, the flag is released later.
    schema.Status("_state", &Self::_state);
    schema.Status("_blockIfKineticMoving", &Self::_blockIfKineticMoving);
    schema.Status("CollisionDetect", &Self::CollisionDetect);

    schema.Field("originalSize", &Self::originalSize);
    // A factor despite its name: 2 doubles an axis, and 1 leaves it as it is.
    schema.Field("_sizeChangePercentage", &Self::_sizeChangePercentage);
    schema.Field("durationSize", &Self::durationSize);
    schema.Field("sizeObjectAnim", &Self::sizeObjectAnim);
    schema.Field("m_ResizeCheck", &Self::m_ResizeCheck);
    // Limits one unbroken stop, not the sum of all stops during a growth.
    schema.Field("m_maxResizeCheckTime", &Self::m_maxResizeCheckTime);
    schema.Field("_collisorEdgeRadius", &Self::_collisorEdgeRadius);
    // Holds back only the delayed resize that ReSizeSoonIfWanted starts; a direct call to ReSize
    // still takes effect.
    schema.Field("dontResizeOnStart", &Self::dontResizeOnStart);
    schema.Field("initiateBig", &Self::initiateBig);
    schema.Field("backParticle", &Self::backParticle);
    schema.Field("minParticleRadius", &Self::minParticleRadius);
    schema.Field("particleRadius", &Self::particleRadius);
    schema.Field("dontStopBackPrticle", &Self::dontStopBackPrticle);
    schema.Field("actionOnStartTurningOnSize", &Self::actionOnStartTurningOnSize);
    schema.Field("actionOnLightOnSize", &Self::actionOnLightOnSize);
    schema.Field("actionOnStartTurningOffSize", &Self::actionOnStartTurningOffSize);
    schema.Field("actionOnLightOffSize", &Self::actionOnLightOffSize);
    schema.Status("_stateSize", &Self::_stateSize);
    schema.Status("isThisBig", &Self::isThisBig);

    schema.Operation("AddSpiritFlowchart", &Self::AddSpiritFlowchart);
    schema.Operation("FreezeRb", &Self::FreezeRb);
    schema.Operation("SetEnergy", &Self::SetEnergy);
    schema.Operation("RePositioning", &Self::RePositioning);
    // Moves the marker only, while RePositioning above can also move and freeze the block.
    schema.Operation("UpdateFinalPosition", &Self::UpdateFinalPosition);
    schema.Operation("SetInitialPosition", &Self::SetInitialPosition);
    // Changes the phase alone. It neither stops a routine nor moves the body.
    schema.Operation("ForceOff", &Self::ForceOff);
    schema.Operation("ReSize", &Self::ReSize);
}
