#pragma once

#include "engine/scene/component.h"

/// Fades, disables or lets the pointer through its object and everything below it.
class CanvasGroup : public Component {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    /// The product of the groups on `object` and above it.
    static float AlphaOf(const SceneObject* object);
    static bool AllowsInteraction(const SceneObject* object);

    /// Sets all three fields at once.
    void SetShown(bool shown);

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};
