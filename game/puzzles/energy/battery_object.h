#pragma once

#include "game/core/framework/do_s_action.h"
#include "game/puzzles/containers/spirit_object.h"

class CircleCollider;
class EnergyReceiver;
class Light;
class Objects;
class SpriteRenderer;

/// A container that stores energy. With an energy spirit in it, it is a source; without one it charges from the
/// network and passes the power on. Its charge, from 0 to 100, drives its light, its look and its range circle.
class BatteryObject : public SpiritObject {
public:
    static void Describe(Schema<BatteryObject>& schema);

    void ResetObject() override;
    void AddSpirit(Spirit& spirit, bool withAnimation) override;
    void RemoveSpirit() override;
    /// The companion has drained it: it gives no more power, and a second later its body is switched off.
    void DeleteSpiritWhenAbsorbed(SpiritType kind) override;
    bool IsBeingAbsorbed() const override { return beingAbsorbed; }
    bool IsHoldable() const override { return isHoldable; }

    void SetEnergy(float value);
    /// Makes it a source for good, with no spirit.
    void PowerUpAfterLightCreature();
    bool WithEnergyAfterLightCreature() const { return _withEnergyAfterLightCreature; }

    void SetBaterryRange(float range);
    void SetLightRage(float range);
    void SetIsHoldable(bool holdable);

    bool isHoldable = false;
    float energy = 0.0f;
    /// Set by the companion while it drains the battery.
    bool beingAbsorbed = false;
    Ref<Objects> parentObject;

private:
    void Awake() override;
    void OnEnable() override;

    void CheckEnergyWithReceiver(bool powered);
    void RestartRamp(bool up);
    void DrainIfSpent();
    void ShowSpirit(float amount);
    void SetInTheWorld(bool present);

    Routine PowerUpBatteryAnim();
    Routine PowerOffBatteryAnim();
    Routine PowerUpBatterySpiritAnim();
    Routine PowerOffBatterySpiritAnim();
    Routine WaitToDisabelAnim();

    Vec3 _holdableSize{0.0f};

    Ref<Light> light2D;
    Color lightColor{1.0f, 0.85f, 0.6f, 1.0f};
    Color lightColorSpirit{1.0f, 0.6f, 0.6f, 1.0f};
    float lightRange = 2.0f;

    Ref<EnergyReceiver> energyReceiver;
    float batteryRange = 2.0f;
    Ref<CircleCollider> circleColliderRange;
    /// One unit across before it is scaled.
    Ref<SpriteRenderer> spriteEnergyRange;

    // "_DissolveAmount" follows the charge on the first, and the spirit's presence on the other two.
    Ref<SpriteRenderer> dissolveBattery;
    Ref<SpriteRenderer> dissolveBatterySpirit;
    Ref<SpriteRenderer> dissolveBatterySpiritRunes;
    float minValueDissolve = 0.0f;
    float maxValueDissolve = 0.0f;
    float minValueDissolveSpirit = 0.0f;
    float maxValueDissolveSpirit = 0.0f;

    DoSAction actionOnLightOn;
    DoSAction actionOnLightOff;
    DoSAction actionOnLightOnStart;
    DoSAction actionOnLightOffStart;

    Vec3 _initialScale{0.0f};
    std::string _tag;
    bool _withEnergy = false;
    bool _withEnergyAfterLightCreature = false;
    RoutineHandle _powerUpBaterryCoroutine;
    RoutineHandle _powerOffBaterryCoroutine;
    RoutineHandle _powerUpBatterySpiritAnim;
    RoutineHandle _powerOffBatterySpiritAnim;
};
