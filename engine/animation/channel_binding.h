#pragma once

#include <string_view>

#include "engine/animation/animator_data.h"
#include "engine/scene/scene_object.h"

/// The member that "<object path>:<member>" names, with the path counted from `root`. Throws ContentError.
SceneObject::Member FindAnimatedMember(SceneObject& root, std::string_view name);

/// Ties one of an animator's channels to the field that it writes.
class ChannelBinding {
public:
    /// Throws ContentError if there is no such field.
    ChannelBinding(SceneObject& root, const AnimatorData::Channel& channel);

    bool IsNumber() const { return _isNumber; }
    /// The value that the scene gave the field.
    float RestNumber() const { return _restNumber; }

    // These leave the field alone while the value stays the same.
    void WriteNumber(float number);
    /// With nothing, the value that the scene gave it.
    void WriteValue(const Value* value);

    /// Throws ContentError if the field cannot hold `value`.
    void Check(const Value& value) const;

private:
    void BindNumber(std::string_view part);

    Ref<Entity> _owner;
    const FieldInfo* _field = nullptr;
    bool _isNumber = true;
    int _axis = 0;
    float _restNumber = 0.0f;
    float _lastNumber = 0.0f;
    Value _restValue;
    const Value* _lastValue = nullptr;
};
