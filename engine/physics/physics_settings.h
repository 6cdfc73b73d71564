#pragma once

#include <map>
#include <string>

#include "engine/scene/content.h"

/// content/data/physics.json.
struct PhysicsSettings {
    static void Describe(Schema<PhysicsSettings>& schema);
    /// Throws ContentError.
    static Asset<PhysicsSettings> Get() { return Asset<PhysicsSettings>::Load("physics"); }

    // A pair of layers collides, and reports triggers, unless one of these rules it out.
    std::map<std::string, LayerMask> meetsOnly;
    std::map<std::string, LayerMask> neverMeets;
    /// The materials, by name.
    std::map<std::string, float> friction;
};
