#pragma once

#include <compare>
#include <string_view>

#include "engine/scene/codec.h"

/// One of the layers that content/data/sorting_layers.json lists from back to front. Unset, it is "Default".
class SortingLayer {
public:
    /// Throws ContentError for a name that is not listed.
    static SortingLayer Named(std::string_view name);

    std::string_view Name() const;
    auto operator<=>(const SortingLayer&) const = default;

private:
    int _placesFromDefault = 0;
};

template <>
struct Codec<SortingLayer> {
    static void Read(SortingLayer& out, const Value& value, const ReadContext&) {
        out = SortingLayer::Named(value.AsString());
    }
    static Value Write(SortingLayer layer) { return layer.Name(); }
};
