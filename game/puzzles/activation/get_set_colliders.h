#pragma once

#include "engine/scene/component.h"

/// Switches a set of colliders on or off together.
class GetSetColliders : public Component {
public:
    static void Describe(Schema<GetSetColliders>& schema);

    /// Takes as its set every collider on the object and on its active descendants.
    void GetAllColliders();
    void ActiveAllColliders() { SetAll(true); }
    void DesactiveAllColliders() { SetAll(false); }

private:
    void SetAll(bool enabled);

    std::vector<Ref<Collider>> colliders;
};
