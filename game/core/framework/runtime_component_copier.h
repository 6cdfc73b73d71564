#pragma once

#include "engine/scene/component.h"

/// Copies the schema fields of one component into another.
namespace RuntimeComponentCopier {

/// Nothing if the two are not of the very same type.
template <class T>
T* GetCopyOf(Component& target, const T& source) {
    if (&target.Type() != &source.Type()) return nullptr;
    for (const auto& field : source.Type().fields) {
        if (!TypeOf<Component>().FindField(field->name)) field->Copy(target, source);
    }
    return static_cast<T*>(&target);
}

template <class T>
T* AddComponent(SceneObject& object, const T& source) {
    return GetCopyOf(object.Add<T>(), source);
}

}  // namespace RuntimeComponentCopier
