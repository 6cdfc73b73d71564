/*
 * Translates between layer names and numbers, where a layer's number is its position in the
 * project's list.
 */
#include "engine/scene/layers.h"

#include "engine/scene/content.h"

int Layers::Find(std::string_view name) {
    const std::vector<std::string>& names = Content::Get().Project().layers;
    const auto found = std::find(names.begin(), names.end(), name);
    // An empty name is refused even if the list has an empty entry, which marks a layer without a
    // name.
    if (name.empty() || found == names.end()) throw ContentError(fmt::format("unknown layer \"{}\"", name));
    return static_cast<int>(found - names.begin());
}

std::string_view Layers::Name(int layer) {
    const std::vector<std::string>& names = Content::Get().Project().layers;
    return layer >= 0 && layer < std::ssize(names) ? names[layer] : std::string_view();
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // With the layers Default, Water and Ground, the names Default and Ground give 1 | 4 = 5.
    for (std::string_view name : names) mask.bits |= 1u << Layers::Find(name);
    return mask;
}
