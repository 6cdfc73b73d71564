#pragma once

#include "engine/scene/component.h"
#include "game/puzzles/spirits/spirit_type.h"

class BoxCollider;
class Collider;
class DistanceCheck;
class SetTriggerAnimation;
class Spirit;
class SpriteRenderer;

/// A container keeps a spirit until it is taken out, or hands it back by itself once its effect is over.
enum class SpiritObjectType { CONTINUOS, MOMENTANEOS };

/// What every spirit container shares: it takes spirits from the heroine's train, shows each in a slot, and gives them
/// back last in, first out. A held spirit is an inactive child of the container. What is refused is refused silently.
class SpiritObject : public Component {
public:
    static void Describe(Schema<SpiritObject>& schema);

    virtual void AddSpirit(Spirit& spirit, bool withAnimation);
    /// The heroine takes the last spirit out.
    virtual void RemoveSpirit();
    /// Hands back the last spirit of that kind: to her if she is near, and otherwise to hover above.
    virtual void RemoveSpiritAfterTime(SpiritType kind);
    /// Consumes the last spirit of that kind for good.
    virtual void DeleteSpiritWhenAbsorbed(SpiritType kind);
    /// They stay where they are, free.
    void RemoveAllSpirits();
    virtual void ResetObject();

    virtual bool CanPutInSpirit() const { return CanUsePlayerCurrentSpirit(); }
    virtual bool CanRemoveSpirit() const;
    /// It can give a spirit up, and her train has a place for it.
    bool CanGiveSpiritToPlayer() const;
    /// Her selected spirit is of a kind that goes in. There may be no room for it.
    bool CanUsePlayerCurrentSpirit() const;
    /// The light creature is draining it, and the heroine leaves it alone.
    virtual bool IsBeingAbsorbed() const { return false; }
    /// She lifts it and carries it.
    virtual bool IsHoldable() const { return false; }

    bool Holds(SpiritType kind) const;
    bool AreThereEnergySpirit() const { return Holds(SpiritType::ENERGY); }
    bool AreThereSizeSpirit() const { return Holds(SpiritType::SIZE); }
    bool AreThereKinecteSpirit() const { return Holds(SpiritType::KINETIC); }
    /// In the heroine's train, that is.
    bool ThereAreSpirit() const;

    void Selected();
    void Unselected();
    Ref<SetTriggerAnimation> GetSetAnimationEffect() const { return setAnimStateEffect; }

    /// Fits the interaction area around a body of that size.
    virtual void SetTriggerColliderSize(Vec2 size);
    /// Moves the preview point to the body's present height, whatever the argument.
    void SetPlayerAndSpiritSlotPositionY(float) { PlacePreviewPoint(); }

    void SetBlockInteract(bool block) { blockInteract = block; }
    void SetSpiritObjectType(SpiritObjectType value) { type = value; }
    void SetSpiritObjectCanEnergy(bool accepted) { canUseEnergy = accepted; }
    void SetSpiritObjectCanKinematic(bool accepted) { canUseKinematic = accepted; }
    void SetSpiritObjectCanSize(bool accepted) { caUseSize = accepted; }

    /// In the order in which they came.
    std::vector<Ref<Spirit>> spirits;
    int maxSpirits = 3;
    bool canUseKinematic = false;
    bool canUseEnergy = false;
    bool caUseSize = false;
    /// Refuses the heroine, but not a hand-back.
    bool blockInteract = false;

    Ref<Collider> physicalCollider;
    /// The box that the heroine meets.
    Ref<BoxCollider> playerEffectCollider;
    /// The interaction area's size, as a factor on the body's.
    float spiritInteractionArea = 1.0f;

protected:
    void Awake() override;
    void OnDisable() override;
    virtual void SetInitialVariables();

    bool IsPuttingIn() const { return disappearSpiritCoroutine.IsRunning(); }
    bool Accepts(SpiritType kind) const;
    /// SpiritObject::AddSpirit would take it.
    bool HasPlaceFor(const Spirit& spirit) const;

    // The hand-back rules of kinetic and of size spirits, and their delays in seconds.
    SpiritObjectType type = SpiritObjectType::CONTINUOS;
    SpiritObjectType typeSize = SpiritObjectType::CONTINUOS;
    float momentaneosTime = 1.0f;
    float momentaneosTimeSize = 1.0f;
    float _timeToDisappearSpirit = 0.5f;

    std::vector<Ref<SpriteRenderer>> spiritsSlots;
    Color defaultSlotColor{0.5f, 0.5f, 0.5f, 1.0f};
    /// The container's own on and off animation.
    Ref<SetTriggerAnimation> setTriggerAnimation;
    /// The crush tests on its own object: one for each way that it travels.
    std::vector<Ref<DistanceCheck>> m_DistanceCheck;
    bool _initialBlockInteract = false;

private:
    void OnTriggerEnter(Collider& other) override;

    Routine OnPlayer();
    bool IsPlayerInside() const;
    void ForgetPlayer();
    void PlacePreviewPoint();

    Routine DisappearSpirit(int index, float duration);
    int LastIndexOf(SpiritType kind) const;
    Spirit& TakeFromSlot(int index);
    Spirit& Release(int index);
    void RedrawSlots();

    /// The interaction area. Left out, it is the box on the container's own object.
    Ref<BoxCollider> triggerCollider;
    /// Where a spirit that could go in waits, `_sizePlayerSpirit` above the body.
    Ref<SceneObject> playerSpiritPosition;
    float _sizePlayerSpirit = 1.0f;
    /// The highlight of the container that she would use.
    Ref<SetTriggerAnimation> setAnimStateEffect;
    // Content may set these, but nothing depends on them.
    int initialEnergy = 0;
    int initialKinematic = 0;
    int initialSize = 0;

    std::vector<Ref<Spirit>> _spiritsReset;
    bool _onPlayer = false;
    RoutineHandle disappearSpiritCoroutine;
    RoutineHandle _onPlayerCoroutine;
};
