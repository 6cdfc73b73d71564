#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/routine.h"

class MeshRenderer;

/// One number on the materials that the parts of her skeleton share.
class SharedMaterialValue {
public:
    SharedMaterialValue(std::vector<Ref<MeshRenderer>> renderers, std::string_view name)
        : _renderers(std::move(renderers)), _name(name) {}

    void Set(float value) const;
    /// From the value that it has now.
    Routine FadeTo(float target, float duration) const;

private:
    std::vector<Ref<MeshRenderer>> _renderers;
    std::string_view _name;
};
