/*
 * Turns a container's charge into light, dissolve, events and an enabled range circle, and decides
 * when that charge rises or falls. SetEnergy is where a charge takes effect; two ramps feed it
 * values over time, while a separate pair shows or hides the spirit's look. Ramps start when a
 * spirit comes or goes and on the receiver's OnEnergy event. Spirit changes reach SpiritObject
 * before a ramp is chosen, since that choice asks AreThereEnergySpirit.
 */
#include "game/puzzles/energy/battery_object.h"

#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/framework/level_editor.h"
#include "game/core/framework/objects.h"
#include "game/core/framework/tags.h"
#include "game/heroine/player_controller.h"
#include "game/puzzles/activation/set_trigger_animation.h"
#include "game/puzzles/energy/energy_receiver.h"

REGISTER_COMPONENT(BatteryObject);

namespace {

constexpr float kFull = 100.0f;
constexpr float kCharged = 99.9f;
/// Just short of charged, so that a fall does not switch the range on again.
constexpr float kFallStart = 99.0f;
// These two are light intensities, so 0.98 means a charge of 98. Beyond them, a spirit coming or
// going starts no charge ramp.
constexpr float kNearlyLit = 0.98f;
constexpr float kNearlyDark = 0.02f;
constexpr float kTimeUntilBodyGoes = 1.0f;

void SetDissolve(const Ref<SpriteRenderer>& renderer, float amount) {
    if (renderer) renderer->values.SetFloat("_DissolveAmount", amount);
}

}  // namespace

void BatteryObject::Describe(Schema<BatteryObject>& schema) {
    schema.Extends<SpiritObject>();
    schema.Field("isHoldable", &BatteryObject::isHoldable);
    schema.Field("_holdableSize", &BatteryObject::_holdableSize);
    schema.Field("light2D", &BatteryObject::light2D).Required();
    schema.Field("lightColor", &BatteryObject::lightColor);
    schema.Field("lightColorSpirit", &BatteryObject::lightColorSpirit);
    schema.Field("batteryRange", &BatteryObject::batteryRange);
    schema.Field("circleColliderRange", &BatteryObject::circleColliderRange).Required();
    schema.Field("spriteEnergyRange", &BatteryObject::spriteEnergyRange).Required();
    schema.Field("lightRange", &BatteryObject::lightRange);
    schema.Field("dissolveBattery", &BatteryObject::dissolveBattery);
    schema.Field("minValueDissolve", &BatteryObject::minValueDissolve);
    schema.Field("maxValueDissolve", &BatteryObject::maxValueDissolve);
    schema.Field("dissolveBatterySpirit", &BatteryObject::dissolveBatterySpirit);
    schema.Field("dissolveBatterySpiritRunes", &BatteryObject::dissolveBatterySpiritRunes);
    schema.Field("minValueDissolveSpirit", &BatteryObject::minValueDissolveSpirit);
    schema.Field("maxValueDissolveSpirit", &BatteryObject::maxValueDissolveSpirit);
    schema.Field("energyReceiver", &BatteryObject::energyReceiver).Required();
    schema.Field("energy", &BatteryObject::energy);
    schema.Field("beingAbsorbed", &BatteryObject::beingAbsorbed);
    schema.Field("parentObject", &BatteryObject::parentObject).Required();
    schema.Field("actionOnLightOn", &BatteryObject::actionOnLightOn);
    schema.Field("actionOnLightOff", &BatteryObject::actionOnLightOff);
    schema.Field("actionOnLightOnStart", &BatteryObject::actionOnLightOnStart);
    schema.Field("actionOnLightOffStart", &BatteryObject::actionOnLightOffStart);
    schema.Status("_withEnergy", &BatteryObject::_withEnergy);
    schema.Status("_withEnergyAfterLightCreature", &BatteryObject::_withEnergyAfterLightCreature);

    schema.Operation("SetEnergy", &BatteryObject::SetEnergy);
    schema.Operation("PowerUpAfterLightCreature", &BatteryObject::PowerUpAfterLightCreature);
    schema.Operation("SetBaterryRange", &BatteryObject::SetBaterryRange);
    schema.Operation("SetLightRage", &BatteryObject::SetLightRage);
    schema.Operation("SetIsHoldable", &BatteryObject::SetIsHoldable);
}

void BatteryObject::Awake() {
    SpiritObject::Awake();
    // SetIsHoldable(false) puts these two back, so it must not run before Awake, while the stored
    // scale is still zero.
    _tag = Object().Tag();
    _initialScale = parentObject->Object().LocalScale3();
}

void BatteryObject::OnEnable() {
    SetBaterryRange(batteryRange);
    SetLightRage(lightRange);

    // Set before SetEnergy, which then sees no change in the charged state and raises nothing; the
    // events for the starting state are raised here by hand.
    _withEnergy = AreThereEnergySpirit();
    (_withEnergy ? actionOnLightOnStart : actionOnLightOff).Raise(true);
    ShowSpirit(_withEnergy ? 1.0f : 0.0f);
    SetEnergy(_withEnergy ? kFull : 0.0f);
    if (_withEnergy) actionOnLightOn.Raise(true);

    energyReceiver->OnEnergy.AddWhileEnabled(this, &BatteryObject::CheckEnergyWithReceiver);
}

void BatteryObject::SetEnergy(float value) {
    energy = value;
    light2D->intensity = Clamp01(value / kFull);
    light2D->color = AreThereEnergySpirit() ? lightColorSpirit : lightColor;
    SetDissolve(dissolveBattery, Lerp(minValueDissolve, maxValueDissolve, value / kFull));

    // Events and animation follow the crossing of 99.9, not each step: 50 to 60 raises nothing, 99
    // to 100 raises actionOnLightOn once.
    const bool charged = value >= kCharged;
    if (std::exchange(_withEnergy, charged) != charged) {
        (charged ? actionOnLightOn : actionOnLightOff).Raise(true);
        if (setTriggerAnimation) charged ? setTriggerAnimation->PlayAnimOn() : setTriggerAnimation->PlayAnimOff();
    }
    // Receivers find this battery as a neighbour through the circle, so it passes no power on
    // until it is charged.
    circleColliderRange->SetEnabled(_withEnergy);
}

void BatteryObject::SetBaterryRange(float range) {
    batteryRange = range;
    circleColliderRange->SetRadius(range);
    // The sprite is scaled to the diameter: a range of 3 gives a radius of 3 and a scale of 6.
    spriteEnergyRange->Object().SetLocalScale3({2.0f * range, 2.0f * range, 1.0f});
}

void BatteryObject::SetLightRage(float range) {
    lightRange = range;
    light2D->outerRadius = range;
}

void BatteryObject::SetIsHoldable(bool holdable) {
    isHoldable = holdable;
    SceneObject& body = parentObject->Object();
    body.SetLayer(Layers::Find(holdable ? layers::Interact : layers::Block));
    body.SetLocalScale3(holdable ? _holdableSize : _initialScale);
    body.SetTag(holdable ? tags::Holdable : _tag);
}

void BatteryObject::AddSpirit(Spirit& spirit, bool withAnimation) {
    // The base class refuses silently, so the test comes first; otherwise a refused spirit would
    // restart the animations whenever an energy spirit is already inside.
    if (_withEnergyAfterLightCreature || !HasPlaceFor(spirit)) return;
    SpiritObject::AddSpirit(spirit, withAnimation);
    if (!AreThereEnergySpirit()) return;

    Restart(_powerUpBatterySpiritAnim, PowerUpBatterySpiritAnim());
    if (!energyReceiver->onEnergy && light2D->intensity <= kNearlyLit) {
        Restart(_powerUpBaterryCoroutine, PowerUpBatteryAnim());
    }
}

void BatteryObject::RemoveSpirit() {
    // A refusal shows only as an unchanged count, and must not start a drain.
    const size_t before = spirits.size();
    SpiritObject::RemoveSpirit();
    if (spirits.size() != before) DrainIfSpent();
}

void BatteryObject::DeleteSpiritWhenAbsorbed(SpiritType kind) {
    // The circle goes at once. Left to the drain, it would stay on for at least two more frames,
    // or for as long as the receiver reports power.
    circleColliderRange->SetEnabled(false);
    spriteEnergyRange->SetEnabled(false);
    StartRoutine(WaitToDisabelAnim());
    if (const Ref<PlayerController> player = LevelEditor::instance->player; player->_HoldingObject) {
        player->RealeseHoldableObject();
    }

    SpiritObject::DeleteSpiritWhenAbsorbed(kind);
    for (const Ref<SpriteRenderer>& slot : spiritsSlots) slot->color = kClear;
    DrainIfSpent();
}

void BatteryObject::DrainIfSpent() {
    if (AreThereEnergySpirit()) return;
    Restart(_powerOffBatterySpiritAnim, PowerOffBatterySpiritAnim());
    // The receiver leaves onEnergy alone while an energy spirit is inside, so this may be an old
    // state; a later poll updates it and reports any change to CheckEnergyWithReceiver.
    if (!energyReceiver->onEnergy && light2D->intensity >= kNearlyDark) {
        Restart(_powerOffBaterryCoroutine, PowerOffBatteryAnim());
    }
}

void BatteryObject::ResetObject() {
    SpiritObject::ResetObject();
    SetInTheWorld(true);
    spriteEnergyRange->SetEnabled(true);
    // Comes last, because it reads the spirits that the base reset left inside and sets the range
    // circle from the resulting charge.
    SetEnergy(AreThereEnergySpirit() ? kFull : 0.0f);
}

void BatteryObject::PowerUpAfterLightCreature() {
    // EnergyReceiver::CheckBatterySpirits reads this flag, so the battery's receiver counts as a
    // source at once, before the charge is full. The flag also makes AddSpirit refuse spirits.
    _withEnergyAfterLightCreature = true;
    RestartRamp(true);
}

void BatteryObject::CheckEnergyWithReceiver(bool powered) {
    if (beingAbsorbed || _withEnergyAfterLightCreature || AreThereEnergySpirit()) return;
    // A fall waits two frames before it shows in the charge.
    const bool isFull = energy >= kFull && !_powerOffBaterryCoroutine.IsRunning();
    // A rise runs from 0, so a full battery must not begin one, and a battery at 0 has nothing to
    // lose.
    if (powered ? !isFull : energy != 0.0f) RestartRamp(powered);
}

void BatteryObject::RestartRamp(bool up) {
    if (up) {
        _powerOffBaterryCoroutine.Stop();
        Restart(_powerUpBaterryCoroutine, PowerUpBatteryAnim());
    } else {
        _powerUpBaterryCoroutine.Stop();
        Restart(_powerOffBaterryCoroutine, PowerOffBatteryAnim());
    }
}

Routine BatteryObject::PowerUpBatteryAnim() {
    actionOnLightOnStart.Raise(true);
    // At t = 0.5 the charge is 50 and the light at half; SetEnergy raises actionOnLightOn once t
    // reaches 0.999.
    co_await Over(_timeToDisappearSpirit, [this](float t) { SetEnergy(Lerp(0.0f, kFull, t)); });
}

Routine BatteryObject::PowerOffBatteryAnim() {
    co_await NextFrame();
    // DrainIfSpent starts a fall without stopping a rise, so the fall stops it here before writing
    // any charge.
    _powerUpBaterryCoroutine.Stop();
    co_await NextFrame();

    actionOnLightOff.Raise(true);
    actionOnLightOffStart.Raise(true);
    // Cleared by hand because actionOnLightOff has just been raised; SetEnergy at 99 then finds no
    // change and does not raise it again.
    _withEnergy = false;
    co_await Over(_timeToDisappearSpirit, [this](float t) { SetEnergy(Lerp(kFallStart, 0.0f, t)); });
}

Routine BatteryObject::PowerUpBatterySpiritAnim() {
    if (!dissolveBatterySpirit) co_return;
    // Both spirit ramps write the same dissolve value, so each stops the other before its first
    // step.
    _powerOffBatterySpiritAnim.Stop();
    actionOnLightOnStart.Raise(true);
    co_await Over(_timeToDisappearSpirit, [this](float t) { ShowSpirit(t); });
}

Routine BatteryObject::PowerOffBatterySpiritAnim() {
    if (!dissolveBatterySpirit) co_return;
    _powerUpBatterySpiritAnim.Stop();
    actionOnLightOffStart.Raise(true);
    co_await Over(_timeToDisappearSpirit, [this](float t) { ShowSpirit(1.0f - t); });
}

void BatteryObject::ShowSpirit(float amount) {
    const float dissolve = Lerp(minValueDissolveSpirit, maxValueDissolveSpirit, amount);
    SetDissolve(dissolveBatterySpirit, dissolve);
    SetDissolve(dissolveBatterySpiritRunes, dissolve);
}

Routine BatteryObject::WaitToDisabelAnim() {
    co_await Seconds(kTimeUntilBodyGoes);
    SetInTheWorld(false);
}

void BatteryObject::SetInTheWorld(bool present) {
    // Only the physics is switched, and the object itself stays active. Both parts are optional.
    if (parentObject->rb2D) parentObject->rb2D->SetSimulated(present);
    if (parentObject->coll2D) parentObject->coll2D->SetEnabled(present);
}
