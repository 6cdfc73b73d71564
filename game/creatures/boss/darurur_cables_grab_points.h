#pragma once

#include "engine/scene/component.h"

class LineRenderer;

/// The line that Darurur's cables hold on to.
class DarururCablesGrabPoints : public Component {
public:
    static void Describe(Schema<DarururCablesGrabPoints>& schema);

    /// The line's point at that x, or its nearer end.
    Vec2 GetPosition(float x) const;
    void SetPositionInLine();

private:
    void OnLoaded() override;

    /// From left to right. If none are listed, they are the object's children.
    std::vector<Ref<SceneObject>> positions;
    Ref<LineRenderer> lineRenderer;
};
