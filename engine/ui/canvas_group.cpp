/*
 * Combines the groups from an object up to the root by recursion: each step finds the nearest
 * group, then goes on from the parent of that group's object. Null, or no group found, ends it
 * with full alpha and interaction allowed.
 */
#include "engine/ui/canvas_group.h"

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::alpha);
    schema.Field("interactable", &CanvasGroup::interactable);
    schema.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    schema.Operation("SetShown", &CanvasGroup::SetShown);
}

float CanvasGroup::AlphaOf(const SceneObject* object) {
    const CanvasGroup* group = object ? object->GetInParents<CanvasGroup>() : nullptr;
    // Each alpha is clamped before it is multiplied, so a group set to 2 cannot make up for a
    // faded one; two groups at 0.5 give 0.25.
    return group ? Clamp01(group->alpha) * AlphaOf(group->Object().Parent()) : 1.0f;
}

bool CanvasGroup::AllowsInteraction(const SceneObject* object) {
    const CanvasGroup* group = object ? object->GetInParents<CanvasGroup>() : nullptr;
    // One group that is not interactable, at any level, is enough to refuse.
    return !group || (group->interactable && AllowsInteraction(group->Object().Parent()));
}

void CanvasGroup::SetShown(bool shown) {
    alpha = shown ? 1.0f : 0.0f;
    interactable = shown;
    blocksRaycasts = shown;
}
