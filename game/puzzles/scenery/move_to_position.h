#pragma once

#include "engine/scene/component.h"

/// Lets an event put objects in a place.
class MoveToPosition : public Component {
public:
    static void Describe(Schema<MoveToPosition>& schema);

    void MoveTo();

private:
    Ref<SceneObject> _finalPostion;
    std::vector<Ref<SceneObject>> _objects;
};
