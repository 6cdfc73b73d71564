/*
 * Carries the settings and references of one level piece and applies edits to it: moving, turning,
 * resizing, activating, breaking and resetting. objectType decides which further step an edit
 * needs, such as setting a rope again or aligning a camera. SetInitialVariables records the state
 * that ResetObject brings back, so it has to run first. SetScaleX and SetScaleY share Resize,
 * which either changes a local scale or passes the work to ResizeSliced, where sprite, collider
 * and dependent parts are kept in step.
 */
#include "game/core/framework/objects.h"
#include "game/dialogue/prompt_trigger.h"

#include "engine/audio/sound_emitter.h"
#include "engine/physics/physics.h"
#include "engine/render/shadow_caster.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/camera/change_camera_vision.h"
#include "game/camera/shake_cam.h"
#include "game/creatures/boss/tv_creature.h"
#include "game/creatures/boss/tv_creature_points.h"
#include "game/creatures/minion/big_minion.h"
#include "game/creatures/zizare/light_creature.h"
#include "game/heroine/change_speed_collisor.h"
#include "game/heroine/ladder.h"
#include "game/puzzles/activation/activated_object.h"
#include "game/puzzles/activation/lever_behavior.h"
#include "game/puzzles/activation/pressure_plate_behavior.h"
#include "game/puzzles/breakables/broken_behavior.h"
#include "game/puzzles/breakables/goop_behavior.h"
#include "game/puzzles/containers/block_spirit.h"
#include "game/puzzles/energy/light_object.h"
#include "game/puzzles/light_sensing/light_barrier.h"
#include "game/puzzles/mechanisms/seesaw_behavior.h"
#include "game/puzzles/rope/rope_behavior.h"
#include "game/puzzles/spirits/spirit.h"
#include "game/puzzles/water/buoyant_body.h"
#include "game/puzzles/water/water_behavior.h"

REGISTER_COMPONENT(Objects);

using enum ObjectType;

namespace {

// The cast gives null for any other kind of collider, so this is only for pieces whose coll2D is a
// box.
BoxCollider& BoxOf(const Objects& piece) { return *Ref(dynamic_cast<BoxCollider*>(piece.coll2D.Get())); }

}  // namespace

void Objects::Describe(Schema<Objects>& schema) {
    schema.Field("objectType", &Objects::objectType);
    schema.Field("idName", &Objects::idName);
    schema.Field("objectName", &Objects::objectName);
    schema.Field("_tag", &Objects::_tag);
    schema.Field("spriteRenderer", &Objects::spriteRenderer);
    schema.Field("color", &Objects::color);
    schema.Field("layerName", &Objects::layerName);
    schema.Field("sortingOrder", &Objects::sortingOrder);
    schema.Field("sfx_SOUND", &Objects::sfx_SOUND);
    schema.Field("onThisGround", &Objects::onThisGround);
    schema.Field("coll2D", &Objects::coll2D);
    schema.Field("rb2D", &Objects::rb2D);
    schema.Field("platformEffector", &Objects::platformEffector);
    schema.Field("isJumpThru", &Objects::isJumpThru);
    schema.Field("isSlider", &Objects::isSlider);
    schema.Field("isPassThru", &Objects::isPassThru);
    schema.Field("canEdgeGrab", &Objects::canEdgeGrab);
    schema.Field("canBePush", &Objects::canBePush);
    schema.Field("sliderFriction", &Objects::sliderFriction);
    schema.Field("gravityMultiplier", &Objects::gravityMultiplier);
    schema.Field("buoyantValue", &Objects::buoyantValue);
    schema.Field("MassVelocityOffset", &Objects::MassVelocityOffset);
    schema.Field("finalLightCreatureWay", &Objects::finalLightCreatureWay);
    schema.Field("waitPlayerLightCreature", &Objects::waitPlayerLightCreature);

    schema.Field("activatedObject", &Objects::activatedObject);
    schema.Field("buoyantBody", &Objects::buoyantBody);
    schema.Field("bigMinion", &Objects::bigMinion);
    schema.Field("broken", &Objects::broken);
    schema.Field("changeSpeed", &Objects::changeSpeed);
    schema.Field("goop", &Objects::goop);
    schema.Field("ladder", &Objects::ladder);
    schema.Field("lever", &Objects::lever);
    schema.Field("lightCreature", &Objects::lightCreature);
    schema.Field("lightSource", &Objects::lightSource);
    schema.Field("pressurePlate", &Objects::pressurePlate);
    schema.Field("rope", &Objects::rope);
    schema.Field("shadowBarrier", &Objects::shadowBarrier);
    schema.Field("seesaw", &Objects::seesaw);
    schema.Field("shadowCaster", &Objects::shadowCaster);
    schema.Field("shakeCam", &Objects::shakeCam);
    schema.Field("spirit", &Objects::spirit);
    schema.Field("spiritObject", &Objects::spiritObject);
    schema.Field("targetCam", &Objects::targetCam);
    schema.Field("textLabel", &Objects::textLabel);
    schema.Field("textRectTranform", &Objects::textRectTranform);
    schema.Field("tvCreature", &Objects::tvCreature);
    schema.Field("tvCreaturePoint", &Objects::tvCreaturePoint);
    schema.Field("virtualCamera", &Objects::virtualCamera);

    schema.Operation("SetInitialVariables", &Objects::SetInitialVariables);
    schema.Operation("ResetObject", &Objects::ResetObject);
    schema.Operation("SetPosition", &Objects::SetPosition);
    schema.Operation("SeRotation", &Objects::SeRotation);
    schema.Operation("SetColliderEdgeScale", &Objects::SetColliderEdgeScale);
    schema.Operation("SetScaleX", &Objects::SetScaleX);
    schema.Operation("SetScaleY", &Objects::SetScaleY);
    schema.Operation("Activate", &Objects::Activate);
    schema.Operation("Broken", &Objects::Broken);
    schema.Operation("ResetBroken", &Objects::ResetBroken);
}

// Position and angle are recorded in local terms, which is why the parent is recorded with them.
// The scale is not recorded.
void Objects::SetInitialVariables() {
    _initialPosition = Object().LocalPosition3();
    _initialEuler = Object().LocalRotation();
    _parentObjetc = Object().Parent();
    _startActive = Object().IsActive();
}

void Objects::ResetObject() {
    Object().SetActive(_startActive);
    // The parent has to be back before the position is set, because the recorded numbers are local
    // to it. Under another parent they would mean a different place.
    Object().SetParent(_parentObjetc.Get());
    // The present scale is passed back in, so a resize outlasts a reset.
    Object().SetLocal(_initialPosition, _initialEuler, Object().LocalScale3());
}

void Objects::SetPosition(Vec3 position) {
    const bool isRope = objectType == ROPE;
    // A rope with a parent object keeps its distance from it. With the parent at x 10, moving the
    // rope to x 13 stores an offset of 3.
    if (isRope && rope->parentObject) rope->parentOffset = position - rope->parentObject->Object().Position3();
    Object().SetPosition3(position);
    // Comes after the move, so that the rope is set from its new position.
    if (isRope) rope->SetTheRope();
}

void Objects::Activate(bool on) {
    // A piece with no activatedObject ignores the call.
    if (activatedObject) activatedObject->DoAction(on);
}

// The piece turns about z alone, and the first two angles are ignored. A camera piece then aligns
// its camera, which has to follow the new rotation.
void Objects::SeRotation(float, float, float z) {
    Object().SetRotation(z);
    if (objectType == CHANGE_CAMERA) virtualCamera->AlignCamera();
}

void Objects::SetColliderEdgeScale(float edge) { BoxOf(*this).SetEdgeRadius(edge); }

void Objects::SetScaleX(float width, bool save) { Resize(kX, width, save); }

void Objects::SetScaleY(float height, bool save) { Resize(kY, height, save); }

// The length replaces the old value on one axis and leaves the other as it was. It is a sprite
// size for sliced pieces and a local scale for the rest. The save flag has an effect only on
// sliced pieces of type BLOCK_SPIRIT.
void Objects::Resize(Axis axis, float length, bool save) {
    if (IsSliced(axis)) {
        ResizeSliced(axis, length, save);
        return;
    }
    // For a text box the sprite's object is scaled in place of the piece itself. The text area and
    // the collider do not get their size from that, so they are given the same numbers below.
    SceneObject& scaled = objectType == TEXT_BOX ? spriteRenderer->Object() : Object();
    Vec2 scale = scaled.LocalScale();
    scale[axis] = length;
    scaled.SetLocalScale(scale);

    if (objectType == WATER) {
        if (auto* water = dynamic_cast<WaterBehavior*>(activatedObject.Get())) water->SetFinalDebugPosition();
    } else if (objectType == TEXT_BOX) {
        textRectTranform->size = scale;
        BoxOf(*this).SetSize(scale);
    }
}

void Objects::ResizeSliced(Axis axis, float length, bool save) {
    // Starting from the sprite's present size keeps the other axis: a sprite of 4 by 2 given 6
    // along kX becomes 6 by 2.
    Vec2 size = spriteRenderer->Size();
    size[axis] = length;
    spriteRenderer->SetSize(size);
    BoxOf(*this).SetSize(size);

    if (objectType == CHANGE_CAMERA) {
        // A sprite on the piece itself, if there is one, must follow too, as spriteRenderer may be
        // another one.
        if (SpriteRenderer* own = Get<SpriteRenderer>()) own->SetSize(size);
    }
    // Raises the collider by half of both heights, so that its lower edge meets the top edge of a
    // centred sprite. With heights of 4 and 1 the offset is 2.5, and the collider reaches from 2
    // to 3.
    if (objectType == BROKEN) broken->boxColl->SetOffset(kUp * 0.5f * (size.y + broken->boxColl->Size().y));
    if (objectType == BLOCK_SPIRIT || objectType == KINETIC_WITH_RAIL) spiritObject->SetTriggerColliderSize(size);
    // Both tests are needed: the cast looks only at spiritObject, which other types use as well,
    // and it gives null if there is no block.
    if (BlockSpirit* block = SpiritBlock(); block && objectType == BLOCK_SPIRIT) {
        // The slots depend on the height alone, so a change of width leaves them where they are.
        if (axis == kY) block->SetPlayerAndSpiritSlotPositionY(length);
        block->UpdateFinalPosition();
        // Without save the block keeps its earlier originalSize, although its visible size has
        // changed.
        if (save) block->originalSize = size;
    }
}

// Tells whether a length along this axis resizes the sprite or scales the object.
// KINETIC_WITH_RAIL differs by axis: its width is sliced and its height is scaled. A type added to
// this list needs a spriteRenderer and a box collider, since ResizeSliced uses both.
bool Objects::IsSliced(Axis axis) const {
    switch (objectType) {
        case CHANGE_CAMERA:
        case DEAD_ZONE:
        case BROKEN:
        case ELEVATOR:
        case CHANNGE_SPEED:
        case GATE:
        case SHAKE_CAM:
        case BLOCK_SPIRIT:
        case TAKE_DOWN:
        case LADDER: return true;
        case KINETIC_WITH_RAIL: return axis == kX;
        default: return false;
    }
}

void Objects::Broken() { SetWhole(false); }

void Objects::ResetBroken() { SetWhole(true); }

// Sprite, collider and the broken part's object are switched together, which makes Broken and
// ResetBroken exact opposites.
void Objects::SetWhole(bool whole) {
    spriteRenderer->SetEnabled(whole);
    coll2D->SetEnabled(whole);
    broken->Object().SetActive(whole);
}

// Null if spiritObject is empty or of another class, so callers have to check the result.
BlockSpirit* Objects::SpiritBlock() const { return dynamic_cast<BlockSpirit*>(spiritObject.Get()); }

// A piece without a block counts as not big. The first test also keeps the flag from being read
// through null.
bool Objects::isThisBig() const { return SpiritBlock() && SpiritBlock()->isThisBig; }
