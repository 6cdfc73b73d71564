#pragma once

#include "game/core/rooms/portal.h"

namespace Quellmark::Corvane {

/// Takes a portal through its stages: cover the screen, move her, wait for the rooms' art, uncover.
class PortalTeleportController : public Component {
public:
    static void Describe(Schema<PortalTeleportController>& schema);

    void StartTeleport(Ref<Portal> portal);

private:
    Routine Travel();

    float fadeTime = 1.5f;
    /// How long the screen stays black, at least, after she has been freed.
    float settleTime = 2.0f;

    Ref<Portal> _portal;
};

}  // namespace Quellmark::Corvane
