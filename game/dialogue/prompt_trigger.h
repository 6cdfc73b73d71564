#pragma once

#include "engine/physics/physics.h"
#include "game/core/framework/objects.h"
#include "game/dialogue/dialogue_actions.h"
#include "game/puzzles/spirits/spirit_type.h"

namespace Quellmark::Corvane::Dialogue {

/// A zone that asks for the scene's prompt while the heroine is in it. The scene's trigger tells it of her. It can also
/// be the hint of a box or a battery, shown only while that is in front of her hands.
class PromptTrigger : public Component {
public:
    static void Describe(Schema<PromptTrigger>& schema);

    void OnPlayerEnterZone();
    void OnPlayerExitZone();
    void SetCanStart(bool can) { canStart = can; }
    /// While it is on, the prompt comes and goes with CheckThereAreHoldableObject.
    void ActiveHoldObjectCheck(bool active);

    /// INTERACT starts nothing while she would push, pull or carry with it.
    bool CanStart();
    void ResetThereAre() { _thereAreObject = false; }
    /// Whether she could take hold of something now. If so, the prompt is shown too.
    bool CheckThereAreHoldableObject();
    static bool CanPullPushObject(const Collider* collider);
    std::string_view PromptButtonAction() const { return ActionNameOf(whatButtonToAction); }

    bool _holdButton = false;
    float _duration = 2.0f;  // seconds to hold
    Ref<SceneObject> _flowchart;
    DialogueButton whatButtonToAction = DialogueButton::INTERACT;
    /// A hold ignores this.
    bool justWorkOnGround = false;

private:
    void OnEnable() override;

    bool HasItsSpirit() const;
    void CheckPlayerInside();
    bool IsHoldable(const Collider& collider) const;
    Routine WatchForHoldable();

    /// The button does nothing until the scene sets `canStart`, which leaving the zone clears.
    bool waitToStart = false;
    bool canStart = true;
    /// Shown only while she has a spirit.
    bool requireSpirit = false;
    /// The battery that this is the hint of.
    Ref<Objects> objectToCheck;
    /// If set, shown only while this container holds a spirit of the kind below.
    Ref<SpiritObject> spiritObject;
    SpiritType justWorkWithObjectContainThisTypeOfSpirit = SpiritType::SIZE;
    /// Shown again after any prompt has closed, if she is still here.
    bool m_listenOnClose = false;

    bool m_inside = false;
    bool _thereAreObject = false;
    RoutineHandle _checkHoldObjectRoutine;
};

}  // namespace Quellmark::Corvane::Dialogue
