#pragma once

#include "engine/scene/component.h"

class ActivatedObject;
class BigMinion;
class BlockSpirit;
class BrokenBehavior;
class BuoyantBody;
class ChangeCameraVision;
class ChangeSpeedCollisor;
class Collider;
class GoopBehavior;
class Ladder;
class LeverBehavior;
class LightBarrier;
class LightCreature;
class LightObject;
class OneWayPlatform;
class PressurePlateBehavior;
class RectTransform;
class RigidBody;
class RopeBehavior;
class SeesawBehavior;
class ShadowCaster;
class ShakeCam;
class SoundEmitter;
class Spirit;
class SpiritObject;
class SpriteRenderer;
class TVCreature;
class TVCreaturePoints;
class Text;

namespace Quellmark::Corvane::Dialogue {
class PromptTrigger;
}

enum class ObjectType {
    PLAYER,
    BOX,
    CIRCLE,
    SLOPE,
    TRIANGLE,
    CHANGE_CAMERA,
    CAM_TARGET,
    SPIRIT_BARRIER,
    SPIRIT,
    TEXT_BOX,
    SPIRIT_OBJECT,
    ROPE,
    LADDER,
    DEAD_ZONE,
    FLAG,
    BROKEN,
    LEVER,
    ELEVATOR,
    ELEVATOR_FINAL,
    CHANNGE_SPEED,
    FREEFORM_LIGHT,
    POINT_LIGHT,
    POINT_LINE,
    BATTERY,
    GATE,
    SHAKE_CAM,
    SHADOW_BARRIER,
    LIGHT_CREATURE,
    BIG_MONION,
    GOOP,
    BLOCK_SPIRIT,
    SEESAW,
    KINETIC_WITH_RAIL,
    PRESSURE_PLATE,
    WATER,
    BOX_CREATOR,
    TAKE_DOWN,
    TV_CREATURE,
    TV_CREATURE_POINT,
};

/// The surface under foot. Its number is the value of the sound parameter "VessaSurface".
enum class GroundType { CONCRETO, METAL, WOOD, GRASS, ASTRAL, ZIZARE, SAND };

/// What every piece of a level carries: its kind, the values that the heroine and the creatures read from it, the
/// link to its behaviour, and setters that keep its linked parts in step.
class Objects : public Component {
public:
    static void Describe(Schema<Objects>& schema);

    void SetInitialVariables();
    void ResetObject();

    void SetPosition(Vec3 position);
    /// Euler angles, of which the game has only z.
    void SeRotation(float x, float y, float z);
    void SetColliderEdgeScale(float edge);
    /// With `save`, a spirit block takes the new size as its original one.
    void SetScaleX(float width, bool save);
    void SetScaleY(float height, bool save);

    /// Switches its mechanism, if it has one.
    void Activate(bool on);
    void Broken();
    void ResetBroken();
    /// Its container if that is a spirit block, or nothing.
    BlockSpirit* SpiritBlock() const;
    bool isThisBig() const;

    ObjectType objectType = ObjectType::PLAYER;
    std::string idName;
    std::string objectName;
    std::string _tag;

    Ref<SpriteRenderer> spriteRenderer;
    Color color = kWhite;
    /// Where a carried piece is sorted again once it is put down.
    std::string layerName;
    int sortingOrder = 0;
    Ref<SoundEmitter> sfx_SOUND;
    GroundType onThisGround = GroundType::CONCRETO;

    Ref<Collider> coll2D;
    Ref<RigidBody> rb2D;
    Ref<OneWayPlatform> platformEffector;
    bool isJumpThru = false;
    bool isSlider = false;
    bool isPassThru = false;
    bool canEdgeGrab = true;
    bool canBePush = false;
    float sliderFriction = 0.0f;
    float gravityMultiplier = 1.0f;
    float buoyantValue = 1.0f;
    /// A factor on the speed at which it is pushed and pulled.
    float MassVelocityOffset = 1.0f;

    // As a point of the companion's path.
    bool finalLightCreatureWay = false;
    bool waitPlayerLightCreature = false;

    // The behaviour of its kind.
    Ref<ActivatedObject> activatedObject;
    Ref<BigMinion> bigMinion;
    Ref<BrokenBehavior> broken;
    Ref<BuoyantBody> buoyantBody;
    Ref<ChangeSpeedCollisor> changeSpeed;
    Ref<GoopBehavior> goop;
    Ref<Ladder> ladder;
    Ref<LeverBehavior> lever;
    Ref<LightCreature> lightCreature;
    Ref<LightObject> lightSource;
    Ref<PressurePlateBehavior> pressurePlate;
    Ref<Quellmark::Corvane::Dialogue::PromptTrigger> promptTriggerr;
    Ref<RopeBehavior> rope;
    Ref<SeesawBehavior> seesaw;
    Ref<LightBarrier> shadowBarrier;
    Ref<ShadowCaster> shadowCaster;
    Ref<ShakeCam> shakeCam;
    Ref<Spirit> spirit;
    Ref<SpiritObject> spiritObject;
    Ref<Objects> targetCam;
    Ref<Text> textLabel;
    Ref<RectTransform> textRectTranform;
    Ref<TVCreature> tvCreature;
    Ref<TVCreaturePoints> tvCreaturePoint;
    Ref<ChangeCameraVision> virtualCamera;

private:
    enum Axis { kX, kY };

    void Resize(Axis axis, float length, bool save);
    void ResizeSliced(Axis axis, float length, bool save);
    bool IsSliced(Axis axis) const;
    void SetWhole(bool whole);

    Vec3 _initialPosition{0.0f};
    float _initialEuler = 0.0f;
    Ref<SceneObject> _parentObjetc;
    bool _startActive = false;
};
