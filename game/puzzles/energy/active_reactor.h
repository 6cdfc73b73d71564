#pragma once

#include <vector>

#include "engine/scene/component.h"

class BatteryObject;

/// On a point of the companion's path: the batteries that it powers for good when it gets there.
class ActiveReactor : public Component {
public:
    static void Describe(Schema<ActiveReactor>& schema);

    void ActiveReactors();

private:
    std::vector<Ref<BatteryObject>> reactorsToActive;
    /// Activated afterwards, if there is one.
    Ref<SceneObject> trigger;
};
