#pragma once

#include "engine/scene/component.h"

class Objects;

/// A point of Darurur's path.
class TVCreaturePoints : public Component {
public:
    static void Describe(Schema<TVCreaturePoints>& schema);

    Ref<Objects> objectScript;
    /// The creature settles here while the heroine is nearer than `distance`.
    bool stopCreature = false;
    float distance = 0.0f;
};
