#pragma once

#include <string>
#include <vector>

#include "engine/scene/content.h"

/// An object as content describes it, with its prefabs, includes, parameters and overrides worked in.
struct ObjectDescription {
    std::string name;
    /// The files that it came through, outermost first, for error messages.
    std::string file;
    /// The object's own fields: position, tag and so on.
    Value fields = Value::Members();
    /// The fields of each component, by its key.
    Value::Members components;
    std::vector<ObjectDescription> children;
};

/// A file of objects: a scene, or a prefab with its parameters at their defaults. A field of type Asset<Prefab>
/// names a file in content/prefabs. The format is described in docs/content.md.
struct Prefab {
    // These throw ContentError.
    static std::shared_ptr<Prefab> Load(const std::string& name);
    static std::shared_ptr<const Prefab> LoadScene(std::string_view name);
    static Prefab FromJson(const Value& objects, const std::string& file);

    std::vector<ObjectDescription> objects;
};
