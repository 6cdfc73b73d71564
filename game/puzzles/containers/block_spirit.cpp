/*
 * Runs a block that reacts to the spirits put into it: a kinetic one moves it, a size one resizes
 * it, and an energy one charges it. Adding or removing a spirit advances a state cycle, lets
 * SpiritObject change the contents, and then starts the matching routine in place of its opposite.
 * The charge follows the block's own energy spirit or, without one, its receiver. Checks on speed
 * and on a kinetic move under way guard the contents against changes in motion.
 */
#include "game/puzzles/containers/block_spirit.h"

#include "engine/audio/sound_emitter.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "game/core/framework/objects.h"
#include "game/puzzles/energy/energy_receiver.h"
#include "game/puzzles/spirits/spirit.h"

using enum BlockSpirit::KINETIC_STATES;
using enum SpiritType;

namespace {

/// At this speed along an axis the block is on the move, and the heroine cannot use it.
constexpr float kMovingSpeed = 0.1f;
/// A spirit that moves or sizes the block needs it stiller than that.
constexpr float kRestingSpeed = 0.05f;
constexpr float kFullCharge = 100.0f;

// Takes the larger axis, not the length: a velocity of (0.06, -0.08) counts as 0.08.
float FastestAxis(Vec2 velocity) { return std::max(std::abs(velocity.x), std::abs(velocity.y)); }

}  // namespace

bool BlockSpirit::Cycle::Advance(KINETIC_STATES next) const {
    // The order must be that of the values of KINETIC_STATES, because the state is used as the
    // index.
    const DoSAction* const events[] = {&onTurningOn, &onOn, &onTurningOff, &onOff};
    const auto phase = static_cast<size_t>(next);
    // Accepts only the next state of the ring, with the last leading back to the first. From state
    // 1 only 2 is allowed, and from 3 only 0; anything else raises nothing and returns false.
    if ((static_cast<size_t>(state) + 1) % std::size(events) != phase) return false;
    events[phase]->Raise(true);
    // Written after the event, so a listener still finds the old state. The cycle refers to the
    // block's own member, which is how a const method can change it.
    state = next;
    return true;
}

BlockSpirit::Cycle BlockSpirit::KineticCycle() {
    return {_state, actionOnStartTurningOnKinetic, actionOnLightOnKinetic, actionOnStartTurningOffKinetic,
            actionOnLightOffKinetic};
}

BlockSpirit::Cycle BlockSpirit::SizeCycle() {
    return {_stateSize, actionOnStartTurningOnSize, actionOnLightOnSize, actionOnStartTurningOffSize,
            actionOnLightOffSize};
}

void BlockSpirit::OnEnable() {
    if (energyReceiver) energyReceiver->OnEnergy.AddWhileEnabled(this, &BlockSpirit::CheckEnergyWithReceiver);
}

void BlockSpirit::Start() {
    SetInitialPosition();
    RePositioning();
    ReSizeSoonIfWanted();
    // A block that begins with an energy spirit inside charges up from here, as no AddSpirit call
    // may follow.
    PowerUpIfFed();
}

void BlockSpirit::ResetObject() {
    SpiritObject::ResetObject();
    if (sfx_Rising) sfx_Rising->Stop();
    // While this is set, spirits can be neither added nor taken out, so a reset in the middle of a
    // move has to clear it.
    _blockIfKineticMoving = false;
    blockInteract = _initialBlockInteract;
    rb2D->SetVelocity(Vec2(0.0f));
    RePositioning();
    ReSizeSoonIfWanted();
}

bool BlockSpirit::IsSlowerThan(float speed) const { return FastestAxis(rb2D->Velocity()) < speed; }

bool BlockSpirit::CanPutInSpirit() const {
    if (_blockIfKineticMoving || AreThereKinecteSpirit()) return false;
    const bool drivenBack = _return.IsRunning() && !useGravityCurve;
    // During a driven return without the gravity curve, _lastVelocity is judged in place of the
    // body's own velocity.
    const Vec2 velocity = drivenBack ? _lastVelocity : rb2D->Velocity();
    return FastestAxis(velocity) < kMovingSpeed && SpiritObject::CanPutInSpirit();
}

bool BlockSpirit::CanRemoveSpirit() const {
    return SpiritObject::CanRemoveSpirit() && !_blockIfKineticMoving && IsSlowerThan(kMovingSpeed);
}

void BlockSpirit::AddSpirit(Spirit& spirit, bool withAnimation) {
    const SpiritType kind = spirit.GetSpiritType();
    if (_blockIfKineticMoving || AreThereKinecteSpirit() || !HasPlaceFor(spirit)) return;
    // The stricter limit spares energy spirits and additions without animation. At a speed of 0.07
    // the block passes CanPutInSpirit, yet an animated kinetic or size spirit is turned away here.
    if (withAnimation && kind != ENERGY && FastestAxis(rb2D->Velocity()) > kRestingSpeed) return;

    if (kind == KINETIC) KineticCycle().Advance(TURNING_ON);
    if (kind == SIZE) SizeCycle().Advance(TURNING_ON);
    SpiritObject::AddSpirit(spirit, withAnimation);
    // Comes after the spirit is in, because the body is set up by what the block now contains.
    SetUpBodyByContents();
    PowerUpIfFed();

    if (withAnimation && kind == KINETIC) {
        // The opposite routine is stopped first, or the two would pull the block both ways.
        _return.Stop();
        Restart(_push, MoveKineticBoxAnim());
    } else if (withAnimation && kind == SIZE) {
        _shrink.Stop();
        Restart(_growth, ReSizeBoxAnim());
    }
}

void BlockSpirit::RemoveSpirit() {
    if (!CanGiveSpiritToPlayer()) return;
    // Read before the base class removes the spirit, since the later steps still need its kind.
    const SpiritType kind = spirits.back()->GetSpiritType();
    if (kind == SIZE) SizeCycle().Advance(TURNING_OFF);
    if (kind == KINETIC && KineticCycle().Advance(TURNING_OFF)) actionOnRemoveSpiritAfterTime.Raise(true);
    SpiritObject::RemoveSpirit();

    if (kind == SIZE) {
        _growth.Stop();
        Restart(_shrink, ReSizeToinitialBoxAnim());
    } else if (kind == KINETIC) {
        Restart(_return, MoveKineticToinitialAnim());
    }
    // Asked after the removal, so that only the spirits that are left count.
    PowerDownIfStarved();
}

void BlockSpirit::RemoveSpiritAfterTime(SpiritType kind) {
    if (spirits.empty()) return;
    const SpiritType last = spirits.back()->GetSpiritType();
    if (last == KINETIC) KineticCycle().Advance(TURNING_OFF);
    if (last == SIZE) SizeCycle().Advance(TURNING_OFF);
    SpiritObject::RemoveSpiritAfterTime(kind);
    PowerDownIfStarved();

    // The way back is played only if the kind asked for was also that of the last spirit.
    if (kind != last) return;
    if (kind == KINETIC) Restart(_return, MoveKineticToinitialAnim());
    if (kind == SIZE) Restart(_shrink, ReSizeToinitialBoxAnim());
}

BodyConstraints BlockSpirit::FreeSetting() const {
    return blockRotation ? BodyConstraints::FreezeRotation : BodyConstraints::None;
}

void BlockSpirit::FreezeRb(bool frozen) { rb2D->SetConstraints(frozen ? BodyConstraints::FreezeAll : FreeSetting()); }

void BlockSpirit::SetUpBodyByContents() {
    // With a kinetic spirit inside, the block is frozen and weightless; otherwise it gets its
    // usual constraints and its parent's gravity back.
    const bool held = AreThereKinecteSpirit();
    FreezeRb(held);
    rb2D->SetGravityScale(held ? 0.0f : parentObject->gravityMultiplier);
}

void BlockSpirit::SetEnergy(float value) {
    energy = value;
    // The block counts as powered only at the very top of the charge. At 50 the light is at half
    // intensity, but the range collider is still off.
    _withEnergy = energy >= 99.9f;
    if (light2D) light2D->intensity = Clamp01(energy / kFullCharge);
    if (circleColliderRange) circleColliderRange->SetEnabled(_withEnergy);
}

void BlockSpirit::PowerUpIfFed() {
    if (!energyReceiver || energyReceiver->onEnergy) return;
    // A block that is nearly full does not play its charging again: at 98.5 nothing happens, at 97
    // the ramp starts. PowerDownIfStarved mirrors this at the bottom with 2.
    if (AreThereEnergySpirit() && energy <= 98.0f) Restart(_power, Power(/*up=*/true));
}

void BlockSpirit::PowerDownIfStarved() {
    if (!energyReceiver || energyReceiver->onEnergy) return;
    if (!AreThereEnergySpirit() && energy >= 2.0f) Restart(_power, Power(/*up=*/false));
}

void BlockSpirit::CheckEnergyWithReceiver(bool powered) {
    // A ramp under way is turned round, or the block would keep a charge that nothing feeds.
    const bool settled = !_power.IsRunning() && powered == _withEnergy;
    // An energy spirit inside outranks the receiver, whose changes are then ignored.
    if (!AreThereEnergySpirit() && !settled) Restart(_power, Power(powered));
}

Routine BlockSpirit::Power(bool up) {
    (up ? actionOnStartTurningOnEnergy : actionOnStartTurningOffEnergy).Raise(true);
    // A quarter of the way through, the charge is 25 going up and 75 going down. The closing event
    // is raised only if the ramp is left to finish.
    co_await Over(_timeToDisappearSpirit, [&](float t) { SetEnergy(kFullCharge * (up ? t : 1.0f - t)); });
    (up ? actionOnLightOnEnergy : actionOnLightOffEnergy).Raise(true);
}
