#pragma once

#include "engine/scene/component.h"

/// A point of Zizare's path. Its object may also carry an ActiveReactor, which fires when Zizare wakes there.
class ZizarePoints : public Component {
public:
    static void Describe(Schema<ZizarePoints>& schema);

    void DoActionWhenArrive() { OnDoActionWhenArrive.Raise(); }
    void DoAction() { OnDoAction.Raise(); }

    /// The end of a leg: Zizare runs out of light on the way here, and needs batteries to go on.
    bool finalLightCreatureWay = false;
    /// Zizare waits here until the heroine is near.
    bool waitPlayerLightCreature = false;
    /// The walk ends here, with Zizare still alight.
    bool lastPoint = false;

private:
    /// Zizare has run out of light here.
    SceneEvent<> OnDoActionWhenArrive;
    /// Zizare has woken here, or sets off after waiting.
    SceneEvent<> OnDoAction;
};
