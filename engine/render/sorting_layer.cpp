/*
 * Turns sorting layer names into places relative to "Default" and back, by searching the loaded
 * list, which must itself contain "Default".
 */
#include "engine/render/sorting_layer.h"

#include "engine/scene/content.h"

namespace {

struct SortingLayerList {
    static void Describe(Schema<SortingLayerList>& schema) { schema.Field("names", &SortingLayerList::names); }
    static const SortingLayerList& Get() { return *Asset<SortingLayerList>::Load("sorting_layers"); }

    int IndexOf(std::string_view name) const {
        const auto found = std::find(names.begin(), names.end(), name);
        if (found == names.end()) throw ContentError(fmt::format("unknown sorting layer \"{}\"", name));
        return static_cast<int>(found - names.begin());
    }

    std::vector<std::string> names;
};

}  // namespace

SortingLayer SortingLayer::Named(std::string_view name) {
    const SortingLayerList& list = SortingLayerList::Get();
    SortingLayer layer;
    // In a list of Back, Default, Front, these become -1, 0 and 1. An unset layer's 0 therefore
    // equals "Default" without a lookup, and comparing places compares depth.
    layer._placesFromDefault = list.IndexOf(name) - list.IndexOf("Default");
    return layer;
}

std::string_view SortingLayer::Name() const {
    const SortingLayerList& list = SortingLayerList::Get();
    return list.names[list.IndexOf("Default") + _placesFromDefault];
}
