#pragma once

#include "engine/scene/component.h"
#include "game/core/framework/do_s_action.h"

class RigidBody;

/// Raises its event once, when a body has been on the move for long enough in all.
class MoveBoxTrigger : public Component {
public:
    static void Describe(Schema<MoveBoxTrigger>& schema);

private:
    void Update() override;

    Ref<RigidBody> rb2D;
    float timeToDoAction = 0.0f;
    DoSAction DoAction;

    float _time = 0.0f;
};
