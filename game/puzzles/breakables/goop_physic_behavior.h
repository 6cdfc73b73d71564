#pragma once

#include <vector>

#include "engine/scene/component.h"

/// Swaps a whole strand of goop for a cut one, whose pieces start where the whole one's were.
class GoopPhysicBehavior : public Component {
public:
    static void Describe(Schema<GoopPhysicBehavior>& schema);

    void CutTheGoop();

private:
    void OnLoaded() override;

    Ref<SceneObject> goop;
    Ref<SceneObject> goopCut;
    std::vector<Ref<SceneObject>> goopSegments;
    std::vector<Ref<SceneObject>> goopCutSegments;
};
