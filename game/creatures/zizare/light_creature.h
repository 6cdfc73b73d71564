#pragma once

#include "engine/scene/component.h"
#include "engine/scene/curve.h"

class AudioController;
class BatteryObject;
class Light;
class LightColliderZizare;
class Renderer;
class SetTriggerAnimation;
class SkeletonAnimation;
class SoundEmitter;
class ZizarePoints;

enum class LightCreatueState { DISCHARGED, ABSORBING, MOVING, SEE_FRIENDS, FINAL_ANIM };

/// Where and how a respawn finds Zizare.
struct ZizareConfig {
    static void Describe(Schema<ZizareConfig>& schema);

    float energy = 0.0f;
    LightCreatueState state = LightCreatueState::DISCHARGED;
    /// One of the points of its path.
    Ref<SceneObject> point;
    int batteriesToActive = 0;
};

/// Zizare, the companion. It lies dark until enough charged batteries touch it, drains them, and walks its path with
/// their light until it runs out at the end of a leg. Scripts give it its story states.
class LightCreature : public Component {
public:
    /// Holds Zizare in ABSORBING at one point and switches an object on, whose script must set ABSORBING again.
    struct ActiveTriggerWhenAbsordOnThisPoint {
        static void Describe(Schema<ActiveTriggerWhenAbsordOnThisPoint>& schema);

        Ref<SceneObject> activeObjetc;
        Ref<ZizarePoints> point;
    };

    /// What AnimLight does. Scripts give it as a number.
    enum LightMode {
        /// Swells by `_animLightCurve`, and goes back.
        kPulse,
        kDim,
        /// Swells by `_finalAnimLightCurve`, and stays.
        kBlaze,
        /// The light and the body's glow both go out.
        kFadeOut,
    };

    static void Describe(Schema<LightCreature>& schema);

    /// SEE_FRIENDS and ABSORBING also end the holds that wait for them.
    void ChangeState(LightCreatueState next);
    /// Freezes it until a script sets SEE_FRIENDS.
    void WaitSeeFreinds() { __waitAnimSeeFriends = true; }
    void SetZizare(const ZizareConfig& config);
    void ResetCreature(Vec3 position);
    /// Jumps to the next point or the one before, for the developer keys.
    void GoToPoint(bool forward);

    /// From 0 to 100.
    void SetEnergy(float energy);
    void AnimLight(float time, float intensity, int mode);

    void SetAnimation(std::string_view animation);
    void SetTimeScale(float scale);
    void SetAnimationTime(float time);
    void PlayAudio(std::string_view animation);
    void StopAllAudios();

    // These record how it stands in the scene. Loading calls them.
    void SetPositionsList();
    void SetInitialScale();
    void SetInitialPositions() { _initialPosition = Object().Position3(); }

    std::vector<bool> GetFinalWayPoints() const;

private:
    void OnLoaded() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override { Touch(other); }
    void OnTriggerStay(Collider& other) override { Touch(other); }
    void OnTriggerExit(Collider& other) override;

    // Lying dark and waking
    void Rest();
    void Fall();
    void UpdateDischarged();
    void UpdateAbsorbing();
    void WakeUp();
    void Touch(Collider& other);
    void ForgetBatteries();
    void PowerReactors();
    /// Fills it, or with -1 drains it, by this frame's share of `absorbTime`.
    void Charge(float direction);

    // Walking
    void UpdateMoving();
    bool IsOnLastStretch() const;
    void FadeAlongLeg();
    void GlideTo(Vec3 target);
    void Arrive();
    void RunOut();
    ZizarePoints& Point() const;
    bool HasNextPoint() const { return _currentPosition + 1 < std::ssize(points); }
    void PlaceOnPoint(int index);

    // What is seen and heard
    void UpdateSeeFriends();
    /// At its normal speed.
    void Play(std::string_view animation);
    bool Shows(std::string_view animation) const;
    bool HasFinishedAnimation() const;
    void ShowLightSprite(bool shown);
    void SetMusicAwake(bool awake);
    void SetGlow(float glow);
    Routine AnimateLight(float time, float intensity, int mode);

    Ref<Light> lightPonti;
    Ref<Collider> cc;
    /// Its object is mirrored to face the way, and its shared material glows with the energy.
    Ref<Renderer> skeletonRenderer;
    Ref<SkeletonAnimation> skeletonAnimation;
    Ref<LightColliderZizare> m_LightColliderZizare;
    Ref<SetTriggerAnimation> animationLightSprite;
    Ref<AudioController> musicToChange;
    /// Where FINAL_ANIM takes it.
    Ref<SceneObject> finalPosition;
    SceneEvent<> OnAbsorbEnergy;

    std::string idle;
    std::string discharged;
    std::string wakeUp;
    std::string moving;
    std::string IdleNoEnergy;
    std::string seeFriends;
    std::string finalAnim;

    Ref<SoundEmitter> wakeUpSFX;
    Ref<SoundEmitter> baseOutSFX;
    Ref<SoundEmitter> idleSFX;
    Ref<SoundEmitter> turnOFFSFX;
    Ref<SoundEmitter> walkSFX;
    Ref<SoundEmitter> seeOthersSFX;
    Ref<SoundEmitter> finalSFX;

    Curve _animLightCurve;
    Curve _finalAnimLightCurve;

    LightCreatueState state = LightCreatueState::DISCHARGED;
    float _energy = 0.0f;
    bool _desactiveGravity = false;
    float gravityMultiplier = 0.5f;
    int batteriesToActive = 1;
    /// Seconds from empty to full, and back.
    float absorbTime = 3.0f;
    float maxSpeed = 1.0f;
    /// How near the heroine must come at a waiting point.
    float movingRadius = 2.0f;
    std::vector<Ref<ZizarePoints>> points;
    std::vector<Vec3> positions;
    std::vector<ActiveTriggerWhenAbsordOnThisPoint> activeList;

    /// What touches it with the tag "Energy", and the battery of each, which may be none.
    std::vector<Ref<SceneObject>> batteries;
    std::vector<Ref<BatteryObject>> batteriesScript;

    /// The point that it walks to or stands at, and the one at which it last woke.
    int _currentPosition = 0;
    int _oldPosition = 0;
    /// Of its fall, and of its rise as it wakes.
    Vec3 _velocity{0.0f};
    /// Of its walk.
    Vec3 refVelocity{0.0f};
    Vec3 _initialPosition{0.0f};
    Vec3 _initialScale{1.0f};
    Vec3 _flipScale{1.0f};
    bool __waitAnimABSORBING = false;
    bool __waitAnimSeeFriends = false;
    RoutineHandle _animLightCoroutine;
};
