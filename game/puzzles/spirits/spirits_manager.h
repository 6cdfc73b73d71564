#pragma once

#include "engine/scene/component.h"

class Spirit;
struct ButtonEventData;

/// The train of spirits that floats behind the heroine. The first place holds the selected one, which is drawn large
/// and is the next to go into a container.
class SpiritsManager : public Component {
public:
    static void Describe(Schema<SpiritsManager>& schema);

    /// The train of this scene's heroine.
    static SpiritsManager& OfPlayer();

    /// The spirit in the first place, or nothing.
    Spirit* SelectedSpirit() const;
    int SpiritCount() const;
    bool IsFull() const { return SpiritCount() == std::ssize(playerSpirits); }

    /// Gives the spirit the first empty place, if there is one.
    void GetFreeSpirit(Spirit& spirit);
    void RemoveSpirit(Spirit& spirit);
    /// They stay where they are, free.
    void RemoveAllSpirits();
    /// Calls every spirit back to its place.
    void SetSpiritsTarget();
    void SetFlipX(bool left);
    /// A press sends the selected spirit to the back.
    void ChangeSelected(const ButtonEventData& data);

    /// One entry a place. The empty ones come last.
    std::vector<Ref<Spirit>> playerSpirits;
    Event<Spirit*> OnGetSpirit;
    Event<Spirit*> OnRemoveSpirit;

private:
    void Awake() override;

    void SetSpiritSortingLayer();
    Routine WaitChangingSpirits();

    /// Its children mark the places.
    Ref<SceneObject> slotsContent;
    float _waitChangingSpiritsTime = 0.3f;
    /// Raised when a rotation begins.
    SceneEvent<> onRotate;

    std::vector<Ref<SceneObject>> spiritsSlots;
    Vec3 initialXScale{1.0f};
    RoutineHandle __changingSpiritsCoroutine;
};
