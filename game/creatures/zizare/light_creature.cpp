/*
 * Leads a creature of light along the list `points`. Discharged, it gathers the batteries reported
 * by Touch; with enough of them it absorbs their energy, wakes, and glides from point to point
 * until its light runs out on a final stretch or the points end. Update runs the handler of the
 * current state, and the handlers move on by setting `state`. _currentPosition is the point it
 * rests on or makes for, _oldPosition the one it set out from, and batteries and batteriesScript
 * are parallel lists.
 */
#include "game/creatures/zizare/light_creature.h"

#include "engine/audio/sound_emitter.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/core/framework/level_editor.h"
#include "game/core/framework/lists.h"
#include "game/core/framework/tags.h"
#include "game/creatures/zizare/zizare_points.h"
#include "game/heroine/player_controller.h"
#include "game/puzzles/energy/active_reactor.h"
#include "game/puzzles/energy/battery_object.h"

using enum LightCreatueState;

namespace {

constexpr float kFullEnergy = 100.0f;
constexpr float kSmoothTime = 1.0f;
constexpr float kArrivalDistance = 0.1f;
constexpr float kWakingRiseSpeed = 0.3f;
/// It lies with its middle this share of its half-height above the ground.
constexpr float kRestingHeight = 2.0f / 3.0f;

}  // namespace

// The shared material outlives the scene, and may still glow from before a respawn.
void LightCreature::Start() { SetEnergy(_energy); }

void LightCreature::Update() {
    if (!LevelEditor::IsPlaying()) {
        _velocity = Vec3(0.0f);
        return;
    }
    // Holds every state still, the glide included; ChangeState(SEE_FRIENDS) and SetZizare clear
    // the flag.
    if (__waitAnimSeeFriends) return;

    switch (state) {
        case DISCHARGED: UpdateDischarged(); break;
        case ABSORBING: UpdateAbsorbing(); break;
        case MOVING: UpdateMoving(); break;
        case SEE_FRIENDS: UpdateSeeFriends(); break;
        case FINAL_ANIM:
            Play(finalAnim);
            GlideTo(finalPosition->Position3());
            break;
    }
}

void LightCreature::ChangeState(LightCreatueState next) {
    state = next;
    if (state == SEE_FRIENDS) __waitAnimSeeFriends = false;
    if (state == ABSORBING) __waitAnimABSORBING = false;
}

void LightCreature::SetZizare(const ZizareConfig& config) {
    state = config.state;
    __waitAnimABSORBING = false;
    __waitAnimSeeFriends = false;
    batteriesToActive = config.batteriesToActive;
    _velocity = Vec3(0.0f);
    skeletonRenderer->Object().SetLocalScale3(_initialScale);
    SetEnergy(config.energy);
    ShowLightSprite(_energy == kFullEnergy);

    for (int index = 0; index < std::ssize(points); ++index) {
        if (config.point != &points[index]->Object()) continue;
        PlaceOnPoint(index);
        if (index > 0) {
            // One behind, so that a start on a final point counts as its last stretch.
            _oldPosition = index - 1;
        } else {
            Object().SetPosition3(_initialPosition);
            SetAnimation(discharged);
            SetTimeScale(0.0f);
            SetAnimationTime(0.0f);
        }
    }
}

void LightCreature::ResetCreature(Vec3 position) {
    idleSFX->Stop();
    StopAllAudios();
    Object().SetPosition3(position);
    SetEnergy(0.0f);
    state = DISCHARGED;
    ForgetBatteries();
    _currentPosition = 0;
    _oldPosition = 0;
    __waitAnimABSORBING = false;
}

void LightCreature::GoToPoint(bool forward) {
    if (forward && HasNextPoint()) {
        PlaceOnPoint(_currentPosition + 1);
        // Stepping here skips WakeUp, so the reactors of the last point are powered directly.
        if (!HasNextPoint()) PowerReactors();
    } else if (!forward && _currentPosition > 0) {
        PlaceOnPoint(_currentPosition - 1);
    }
    const bool awake = !Point().finalLightCreatureWay;
    SetEnergy(awake ? kFullEnergy : 0.0f);
    state = awake ? MOVING : DISCHARGED;
    ShowLightSprite(awake);
}

ZizarePoints& LightCreature::Point() const { return *points[_currentPosition]; }

void LightCreature::PlaceOnPoint(int index) {
    _velocity = Vec3(0.0f);
    _currentPosition = index;
    Object().SetPosition3(Point().Object().Position3());
}

void LightCreature::Rest() {
    if (_currentPosition != 0) Play(IdleNoEnergy);
    const LayerMask ground = LevelEditor::instance->player->whatIsGround;
    const float groundHeight = Physics::Raycast(Position(), kDown, kInfinity, ground).point.y;
    // With a half-height of 0.6 it falls while its middle is more than 0.4 above the ground.
    if (groundHeight < Position().y - kRestingHeight * cc->Bounds().Extents().y) Fall();
}

void LightCreature::Fall() {
    _velocity.x = SmoothDamp(_velocity.x, 0.0f, refVelocity.x, kSmoothTime, Time::Delta());
    if (!_desactiveGravity) _velocity.y += Physics::kGravity.y * gravityMultiplier * Time::Delta();
    Object().Translate(_velocity * Time::Delta());
}

void LightCreature::UpdateDischarged() {
    Rest();
    SetMusicAwake(false);
    // A batteriesToActive of 0 is met at once, without a battery.
    if (std::ssize(batteries) >= batteriesToActive) {
        for (const Ref<BatteryObject>& battery : batteriesScript) {
            if (battery) battery->beingAbsorbed = true;
        }
        state = ABSORBING;
        ShowLightSprite(true);
    }
    Charge(-1.0f);
}

void LightCreature::UpdateAbsorbing() {
    Rest();
    if (!__waitAnimABSORBING && _energy >= kFullEnergy) {
        WakeUp();
        return;
    }
    // An object listed for this point holds the waking back even at full energy, until
    // ChangeState(ABSORBING) clears the flag; a point with none wakes the creature as soon as it
    // is full. If the flag is cleared before then, the next frame sets it again.
    for (const auto& [object, point] : activeList) {
        if (point != &Point()) continue;
        object->SetActive(true);
        __waitAnimABSORBING = true;
    }
    Charge(1.0f);
    for (const Ref<BatteryObject>& battery : batteriesScript) {
        // What the creature gains the batteries lose: at 30 they are set to 70.
        if (battery) battery->SetEnergy(kFullEnergy - _energy);
    }
}

void LightCreature::Charge(float direction) {
    const float change = direction * kFullEnergy * Progress(Time::Delta(), absorbTime);
    // Clamped, so the energy meets kFullEnergy exactly, which UpdateAbsorbing waits for.
    SetEnergy(Clamp(_energy + change, 0.0f, kFullEnergy));
}

void LightCreature::WakeUp() {
    Play(wakeUp);
    state = MOVING;
    // Equal indices make IsOnLastStretch false, so waking on a final point does not make it run
    // out again on the spot.
    _oldPosition = _currentPosition;
    OnAbsorbEnergy.Raise();
    Point().DoAction();
    // A copy: a battery that switches its range off may leave the list.
    for (const Ref<BatteryObject>& battery : std::vector(batteriesScript)) {
        if (!battery) continue;
        battery->beingAbsorbed = false;
        battery->DeleteSpiritWhenAbsorbed(SpiritType::ENERGY);
    }
    PowerReactors();
    ForgetBatteries();
}

void LightCreature::PowerReactors() {
    if (ActiveReactor* reactor = Point().Get<ActiveReactor>()) reactor->ActiveReactors();
}

void LightCreature::Touch(Collider& other) {
    if (state == MOVING || !other.HasTag(tags::Energy) || Contains(batteries, &other.Object())) return;
    batteries.emplace_back(&other.Object());
    // The entry is added even if no BatteryObject is found, which keeps both lists at equal
    // indices; users of this list test for null.
    batteriesScript.emplace_back(other.Object().GetInParents<BatteryObject>());
}

void LightCreature::OnTriggerExit(Collider& other) {
    const auto listed = std::find(batteries.begin(), batteries.end(), &other.Object());
    // Batteries stay listed while they are absorbed, even if they leave the range.
    if (state == ABSORBING || listed == batteries.end()) return;
    // The index comes from `listed`, so this goes before the erase that invalidates it.
    batteriesScript.erase(batteriesScript.begin() + (listed - batteries.begin()));
    batteries.erase(listed);
}

void LightCreature::ForgetBatteries() {
    batteries.clear();
    batteriesScript.clear();
}

void LightCreature::UpdateMoving() {
    SetMusicAwake(true);
    if (Shows(wakeUp) && !HasFinishedAnimation()) {
        _velocity.y = kWakingRiseSpeed;
        Object().Translate(_velocity * Time::Delta());
        return;
    }
    if (Shows(wakeUp) || Shows("")) {
        idleSFX->Play();
        Play(moving);
    }

    // Index 0 has no point before it for FadeAlongLeg to measure from.
    if (IsOnLastStretch() && _currentPosition != 0) FadeAlongLeg();
    GlideTo(Point().Object().Position3());
    // refVelocity is left by the SmoothDamp in GlideTo; at 0 the old facing stays.
    if (refVelocity.x != 0.0f) {
        const Vec3 facing = refVelocity.x > 0.0f ? _initialScale : _flipScale;
        if (skeletonRenderer->Object().LocalScale3() != facing) skeletonRenderer->Object().SetLocalScale3(facing);
    }

    if (Distance(Position(), Point().Position()) >= kArrivalDistance) {
        Play(moving);
    } else {
        Arrive();
    }
}

bool LightCreature::IsOnLastStretch() const {
    return Point().finalLightCreatureWay && _currentPosition != _oldPosition;
}

void LightCreature::FadeAlongLeg() {
    const float leg = Distance(points[_currentPosition - 1]->Position(), Point().Position());
    const float left = Distance(Position(), Point().Position());
    // On a leg of 8 with 2 left the energy is 25. Two points in one place give 0 instead of a
    // division by zero.
    SetEnergy(leg > 0.0f ? kFullEnergy * left / leg : 0.0f);
}

void LightCreature::GlideTo(Vec3 target) {
    Object().SetPosition3(SmoothDamp(Object().Position3(), target, refVelocity, kSmoothTime, Time::Delta(), maxSpeed));
}

// Called on each frame spent within kArrivalDistance, so the wait for the heroine is a test
// repeated until she is inside movingRadius. The last point is tested first and ends the journey;
// the last stretch comes before HasNextPoint, because the light runs out there even if more points
// follow.
void LightCreature::Arrive() {
    if (Point().lastPoint) {
        _velocity = Vec3(0.0f);
        return;
    }
    if (IsOnLastStretch()) {
        RunOut();
        return;
    }
    if (!HasNextPoint()) return;

    if (Point().waitPlayerLightCreature) {
        Play(idle);
        if (Distance(Position(), LevelEditor::instance->player->Position()) > movingRadius) return;
        Point().DoAction();
    } else {
        Play(moving);
    }
    ++_currentPosition;
}

void LightCreature::RunOut() {
    idleSFX->Stop();
    Point().DoActionWhenArrive();
    ShowLightSprite(false);
    // _currentPosition stays, so new batteries can wake it here and it goes on from this point.
    state = DISCHARGED;
    _velocity = Vec3(0.0f);
}
