#pragma once

#include "engine/scene/component.h"

/// Puts its object where another is, each time its owner steps it.
class CopyPosition : public Component {
public:
    static void Describe(Schema<CopyPosition>& schema);

    void UpdateScript();

private:
    Ref<SceneObject> target;
    bool enable = true;
};
