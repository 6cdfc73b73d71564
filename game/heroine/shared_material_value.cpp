/*
 * Writes one named number to the shared materials of several renderers, at once or as a fade.
 */
#include "game/heroine/shared_material_value.h"

#include "engine/render/mesh_renderer.h"

void SharedMaterialValue::Set(float value) const {
    for (const Ref<MeshRenderer>& renderer : _renderers) renderer->SharedMaterial().values.SetFloat(_name, value);
}

Routine SharedMaterialValue::FadeTo(float target, float duration) const {
    const float start = _renderers.empty() ? target : _renderers.front()->SharedMaterial().values.GetFloat(_name);
    // The fade keeps its own copy, so it does not depend on this object staying alive.
    return Over(duration, [value = *this, start, target](float t) { value.Set(Lerp(start, target, t)); });
}
