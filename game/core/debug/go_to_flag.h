#pragma once

#include "engine/scene/component.h"

class LightCreature;

/// Jumps to any checkpoint. With Ctrl, 1 and 0 step the companion along its path, and U hides or shows the heroine.
class GoToFlag : public Component {
public:
    static void Describe(Schema<GoToFlag>& schema);

    void SetCurrentId(int index) { _currentFlag = index; }
    Routine WaitToMove();

    static inline Ref<GoToFlag> instance;

private:
    void Awake() override { instance = this; }
    void Update() override;

    Ref<LightCreature> lightCreature;
    Ref<SceneObject> vessaPart1;
    Ref<SceneObject> vessaPart2;
    Ref<SceneObject> vessaGhost;
    /// A place in the registry's list.
    int _currentFlag = 0;
    float _wait = 0.06f;
};
