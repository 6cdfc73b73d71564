#pragma once

#include "engine/scene/component.h"
#include "game/core/framework/do_s_action.h"

/// A ledge that sinks a little while she stands on it.
class AnimFellPlayersWeight : public Component {
public:
    static void Describe(Schema<AnimFellPlayersWeight>& schema);

private:
    void Start() override { _orinalPosition = _objectTransform->Position(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Routine OnPlayerCoroutine();
    Routine MoveTo(Vec2 end);

    /// The part that moves.
    Ref<SceneObject> _objectTransform;
    float _totalDuration = 0.0f;
    float _displacement = 0.0f;
    Curve _curve = Curve::Linear();
    DoSAction OnEnterCollision;
    DoSAction OnExitCollision;

    Vec2 _orinalPosition{0.0f};
    RoutineHandle _onPlayerCoroutine;
};
