#pragma once

#include "engine/scene/component.h"

class RigidBody;

/// A body that the pointer can take hold of and drag.
class DraggableRB : public Component {
public:
    static void Describe(Schema<DraggableRB>& schema);

private:
    void OnLoaded() override;
    void Update() override;
    void FixedUpdate() override;

    Ref<RigidBody> rb;
    bool dragging = false;
};
