#pragma once

#include "engine/scene/component.h"

/// Says how a flag's thumbnail is framed.
class FlagCamera : public Component {
public:
    static void Describe(Schema<FlagCamera>& schema);

    /// Half the height of the view.
    float OrthographicSize = 0.0f;
};
