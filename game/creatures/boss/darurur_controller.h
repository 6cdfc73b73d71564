#pragma once

#include "game/core/framework/singleton.h"

/// Where a scene hears of the encounter's beginning and end.
class DarururController : public Singleton<DarururController> {
public:
    static void Describe(Schema<DarururController>& schema);

    /// The creature calls this whenever it has finished appearing.
    void AddDarururAttackAnim() { OnDarururAttack.Raise(); }
    void HandleDarururAttack() { OnDarururAttack.Raise(); }
    void EndDarururAttackAnim() { OnDarururAttakEnd.Raise(); }

    SceneEvent<> OnDarururAttack;
    SceneEvent<> OnDarururAttakEnd;
};
