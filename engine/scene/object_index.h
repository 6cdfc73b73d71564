#pragma once

#include <span>
#include <string_view>
#include <unordered_map>

class SceneObject;

/// Finds objects by path among some trees, which must not change while it is in use.
class ObjectIndex {
public:
    explicit ObjectIndex(std::span<SceneObject* const> roots) : _roots(roots) {}

    /// A path's first name is looked for among the children of `from`, then outwards among each ancestor and its
    /// children, then among the roots, and last as a name that only one object has. Nothing if there is no match.
    SceneObject* Find(std::string_view path, SceneObject* from) const;

private:
    SceneObject* FindFirst(std::string_view name, SceneObject* from) const;
    SceneObject* FindRoot(std::string_view name) const;
    SceneObject* FindUnique(std::string_view name) const;
    void AddNames(SceneObject& object) const;

    std::span<SceneObject* const> _roots;
    /// Filled when first needed. A name that several objects have maps to nothing.
    mutable std::unordered_map<std::string_view, SceneObject*> _byName;
};
