#pragma once

#include "engine/scene/component.h"

class RigidBody;

/// A zone that makes a body very heavy while the heroine is in it.
class ChangeWeight : public Component {
public:
    static void Describe(Schema<ChangeWeight>& schema);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<RigidBody> body;
    float _weightOnEnter = 10000.0f;

    float _weightDefault = 1.0f;
};
