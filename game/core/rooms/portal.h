#pragma once

#include "engine/scene/component.h"
#include "game/core/framework/do_s_action.h"

class ButtonAction;
struct ButtonEventData;

namespace Quellmark::Corvane {

class Portal;
using PortalEvent = SceneEvent<Ref<Portal>>;

/// Takes her far away when she presses the interact button in its trigger. The scene wires `OnTeleport` to the
/// PortalTeleportController, which calls the later stages in their order.
class Portal : public Component {
public:
    static void Describe(Schema<Portal>& schema);

    void PreTeleport();
    /// The move itself, behind the black screen.
    void Teleport();
    void PosTeleport();
    void PosLoadingScreen() { OnTeleportFinishedLoadingScreen.Raise(true); }

private:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnInteract(const ButtonEventData& data);
    void Unbind();

    Ref<SceneObject> TargetTeleport;
    bool freePlayerAfterTeleport = true;
    PortalEvent OnTeleport;
    DoSAction onFinishFadeIn;
    DoSAction OnTeleportFinished;
    DoSAction OnTeleportFinishedLoadingScreen;

    Ref<ButtonAction> _interactableButton;
};

}  // namespace Quellmark::Corvane
