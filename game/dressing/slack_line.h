#pragma once

#include "engine/scene/component.h"

class LineRenderer;

/// Keeps a line curving from its own object to another, as a hose or a cable does.
class SlackLine : public Component {
public:
    static void Describe(Schema<SlackLine>& schema);

private:
    void LateUpdate() override;

    Ref<LineRenderer> line;
    Ref<SceneObject> end;
    /// Which way, and how stiffly, it leaves each end.
    Vec2 startBend{0.0f};
    Vec2 endBend{0.0f};
};
