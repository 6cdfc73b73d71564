/*
 * Carries one portal through a fade, the move and the wait for art. StartTeleport stores the
 * portal and starts the fade, whose callback runs Travel. _portal has to stay set until the
 * closing fade ends, because Travel and that last callback both call its stages.
 */
#include "game/core/rooms/portal_teleport_controller.h"

#include "game/core/fade/fade_controller.h"
#include "game/core/flow/loading.h"
#include "game/core/framework/level_editor.h"
#include "game/core/streaming/sprite_manager.h"

namespace Quellmark::Corvane {

REGISTER_COMPONENT(PortalTeleportController);

using ::Corvane::AssetManagement::SpriteManager;
using Fade::FadeController;

namespace {
/// Long enough for her to set off the room that she arrives in.
constexpr float kArrivalTime = 0.5f;
}  // namespace

void PortalTeleportController::Describe(Schema<PortalTeleportController>& schema) {
    schema.Field("fadeTime", &PortalTeleportController::fadeTime);
    schema.Field("settleTime", &PortalTeleportController::settleTime);
    schema.Status("_portal", &PortalTeleportController::_portal);
    schema.Operation("StartTeleport", &PortalTeleportController::StartTeleport);
}

void PortalTeleportController::StartTeleport(Ref<Portal> portal) {
    _portal = portal;
    LevelEditor::instance->LockCamera();
    FadeController::Instance()->FadeIn(fadeTime, [self = Ref(this)] {
        // The captured Ref is tested because the controller may be destroyed before the fade ends.
        if (self) self->StartRoutine(self->Travel());
    });
}

Routine PortalTeleportController::Travel() {
    Loading::Instance()->FadeLoadingLogo(false);
    _portal->Teleport();
    co_await Seconds(kArrivalTime);
    _portal->PosTeleport();
    // With the default settleTime, uncovering starts no sooner than 0.5 + 2 = 2.5 seconds after
    // the move.
    co_await Seconds(settleTime);

    // Asked, not awaited: if her arrival started no streaming, no completion would ever come.
    co_await Until([] { return !SpriteManager::Instance()->IsLoadingAssets(); });

    Loading::Instance()->FadeLoadingLogo(true);
    FadeController::Instance()->FadeOut(fadeTime, [self = Ref(this)] {
        // The exchange empties _portal before the call, so a handler that starts another teleport
        // keeps the portal it sets.
        if (self && self->_portal) std::exchange(self->_portal, {})->PosLoadingScreen();
    });
}

}  // namespace Quellmark::Corvane
