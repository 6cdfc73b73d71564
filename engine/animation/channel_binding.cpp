/*
 * Resolves a channel's name to a scene object's field, or to one number of it, and writes animated
 * values there. The constructor does all the lookup and remembers the field's value as the rest
 * value. Later writes only compare with the last one and pass on a difference, and do nothing once
 * the owner is gone.
 */
#include "engine/animation/channel_binding.h"

#include <fmt/core.h>

#include <utility>

namespace {

// Each ".." climbs to the parent, so "../../Arm" looks for Arm below the grandparent. Three
// characters go at a time to take the slash too, or two when ".." ends the path.
SceneObject* FindRelative(SceneObject* object, std::string_view path) {
    while (object && path.starts_with("..")) {
        object = object->Parent();
        path.remove_prefix(std::min<size_t>(path.size(), 3));
    }
    return !object || path.empty() || path == "." ? object : object->FindChild(path);
}

size_t AxisNamed(std::string_view part) {
    if (part.size() != 1) return std::string_view::npos;
    // A letter missing from one set gives npos, the largest value, so the minimum picks the set
    // that has it: "g" gives 1. If both miss, npos fails the caller's range check.
    return std::min(std::string_view("xyzw").find(part), std::string_view("rgba").find(part));
}

}  // namespace

SceneObject::Member FindAnimatedMember(SceneObject& root, std::string_view name) {
    const size_t colon = name.find(':');
    SceneObject* object = FindRelative(&root, name.substr(0, colon));
    if (!object) throw ContentError(fmt::format("there is no object \"{}\" below it", name.substr(0, colon)));
    return object->FindMember(name.substr(colon + 1));
}

ChannelBinding::ChannelBinding(SceneObject& root, const AnimatorData::Channel& channel) : _isNumber(channel.isNumber) {
    const SceneObject::Member member = FindAnimatedMember(root, channel.name);
    const size_t dot = member.name.find('.');
    _owner = member.owner;
    _field = member.type->FindField(member.name.substr(0, dot));
    if (!_field || _field->readOnly) throw ContentError("there is no such field");

    const std::string_view part = dot == std::string_view::npos ? std::string_view() : member.name.substr(dot + 1);
    if (_isNumber) {
        BindNumber(part);
    } else if (part.empty()) {
        // The names are the field's view: Write hands out its value, and Read takes one in.
        _restValue = _field->Write(*_owner);
    } else {
        throw ContentError("a part of a field takes numbers");
    }
}

void ChannelBinding::BindNumber(std::string_view part) {
    const auto count = static_cast<size_t>(_field->ChannelCount());
    const size_t axis = count == 1 && part.empty() ? 0 : AxisNamed(part);
    if (axis >= count) throw ContentError("this is not one number of the field");
    _axis = static_cast<int>(axis);
    _restNumber = _lastNumber = _field->Channel(*_owner, _axis);
}

void ChannelBinding::WriteNumber(float number) {
    // The comparison is with the last number written here, not with the field, so a change made
    // elsewhere stays until the animated number moves.
    if (std::exchange(_lastNumber, number) != number && _owner) _field->SetChannel(*_owner, _axis, number);
}

void ChannelBinding::WriteValue(const Value* value) {
    // Compares addresses, not contents: a value altered in place would not be written again.
    if (std::exchange(_lastValue, value) == value || !_owner) return;
    _field->Read(*_owner, value ? *value : _restValue, {});
}

// Tries the value on the real field, then puts the rest value back. `_lastValue` is not told, so
// this belongs before any WriteValue.
void ChannelBinding::Check(const Value& value) const {
    _field->Read(*_owner, value, {});
    _field->Read(*_owner, _restValue, {});
}
