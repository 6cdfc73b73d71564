#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

/// The 32 layers, named in content/data/project.json. Layer 0 is "Default".
namespace Layers {

inline constexpr int kCount = 32;

/// Throws ContentError for a name that the project lacks.
int Find(std::string_view name);
/// Empty for a layer that has no name.
std::string_view Name(int layer);

}  // namespace Layers

/// A set of layers. Content writes it as a list of their names, or as "all".
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {UINT32_MAX}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Has(int layer) const { return (bits >> layer & 1u) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};
