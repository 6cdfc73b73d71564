/*
 * Resolves slash-separated paths to scene objects. Find settles where the path starts, by root, by
 * search or at `from` itself, and then walks the remaining names one step at a time. The table of
 * unique names is built only when the nearer searches fail.
 */
#include "engine/scene/object_index.h"

#include "engine/scene/world.h"

namespace {

std::string_view TakeName(std::string_view& path) {
    // "a/b" gives "a" and leaves "b". The last name has no slash, so the min above the removal
    // keeps it within the path.
    const std::string_view name = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    return name;
}

}  // namespace

SceneObject* ObjectIndex::Find(std::string_view path, SceneObject* from) const {
    if (path.empty()) return nullptr;

    SceneObject* object = from;
    if (path.starts_with('/')) {
        path.remove_prefix(1);
        object = FindRoot(TakeName(path));
    } else if (!path.starts_with('.')) {
        object = FindFirst(TakeName(path), from);
    }
    // A path such as "../Door" arrives here with `object` still at `from`, goes to the parent and
    // then to its child Door. A step that finds nothing ends the walk with null.
    while (object && !path.empty()) {
        const std::string_view name = TakeName(path);
        if (name != ".") object = name == ".." ? object->Parent() : object->FindChild(name);
    }
    return object;
}

SceneObject* ObjectIndex::FindFirst(std::string_view name, SceneObject* from) const {
    for (SceneObject* scope = from; scope; scope = scope->Parent()) {
        if (SceneObject* child = scope->FindChild(name)) return child;
        if (scope->Name() == name) return scope;
    }
    SceneObject* root = FindRoot(name);
    return root ? root : FindUnique(name);
}

SceneObject* ObjectIndex::FindRoot(std::string_view name) const {
    const auto found = std::find_if(_roots.begin(), _roots.end(), [&](auto* root) { return root->Name() == name; });
    return found == _roots.end() ? nullptr : *found;
}

SceneObject* ObjectIndex::FindUnique(std::string_view name) const {
    if (_byName.empty()) {
        for (SceneObject* root : _roots) AddNames(*root);
    }
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

void ObjectIndex::AddNames(SceneObject& object) const {
    const auto [place, isNew] = _byName.emplace(object.Name(), &object);
    // The entry stays, as null, so that a third object of the same name cannot pass for the only
    // one.
    if (!isNew) place->second = nullptr;
    for (SceneObject* child : object.Children()) AddNames(*child);
}

SceneObject* ReadContext::FindObject(std::string_view path) const {
    // Without a scene, the index over the world's roots lasts for this one lookup, so its name
    // table is built afresh if needed.
    SceneObject* found = scene ? scene->Find(path, self) : ObjectIndex(World::Get().Roots()).Find(path, self);
    if (!found && !standalone) throw ContentError(fmt::format("no object, or more than one, is called \"{}\"", path));
    return found;
}
