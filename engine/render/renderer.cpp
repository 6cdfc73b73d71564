/*
 * Describes the fields that renderers share, looks up their shader values, and keeps the renderer
 * index informed when bounds change or a renderer is destroyed.
 */
#include "engine/render/renderer.h"

#include "engine/render/render_system.h"

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.ExecutionOrder(kEngineOrder);
    schema.Field("material", &Renderer::material);
    schema.Field("values", &Renderer::values);
    schema.Field("color", &Renderer::color);
    schema.Field("sortingLayer", &Renderer::sortingLayer);
    schema.Field("sortingOrder", &Renderer::sortingOrder);
    schema.Field("maskInteraction", &Renderer::maskInteraction);
    schema.Field("maskGroup", &Renderer::maskGroup);
    schema.Status("isVisible", &Renderer::IsVisible);

    // Each shader value is a field as well: "_Alpha" for a number, "vector_Color" for the vector or colour "_Color".
    static constexpr std::string_view kVector = "vector";
    // Reading goes through the getters, while writing touches only this renderer's own `values`,
    // so the shared material stays as it is.
    schema.PropertyFamily(
        "_", [](Renderer& self, std::string_view name) { return self.GetFloat(name); },
        [](Renderer& self, std::string_view name, float value) { self.values.SetFloat(name, value); });
    schema.PropertyFamily(
        kVector, [](Renderer& self, std::string_view name) { return self.GetVector(name.substr(kVector.size())); },
        [](Renderer& self, std::string_view name, Vec4 value) {
            // Cutting off the prefix turns "vector_Color" into "_Color".
            self.values.SetVector(name.substr(kVector.size()), value);
        });
}

Vec4 Renderer::GetVector(std::string_view name) const {
    const ShaderValues::Entry* entry = SharedMaterial().Resolve(name, &values);
    // A name that resolves to nothing reads as zero.
    return entry ? entry->vector : Vec4(0.0f);
}

void Renderer::InvalidateBounds() {
    // Bounds already marked stale need no second notice, so callers may invalidate after every
    // change.
    if (!_boundsAreStale && (IsLive() || _slot)) RenderSystem::Get().Renderers().Invalidate(*this);
}

// The index hands out plain pointers, so an entry left in it would dangle.
void Renderer::OnDestroy() { RenderSystem::Get().Renderers().Remove(*this); }
