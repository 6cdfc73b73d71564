#pragma once

#include "engine/scene/component.h"

/// Passes on the beginning and the end of a waking, as a cinematic's animation marks them.
class CinematicController : public Component {
public:
    static void Describe(Schema<CinematicController>& schema);

    void WakingCinematicBegin() { OnWakingCinematicBegin.Raise(); }
    void WakingCinematicEnd() { OnWakingCinematicEnd.Raise(); }

    Event<> OnWakingCinematicBegin;
    Event<> OnWakingCinematicEnd;
};
