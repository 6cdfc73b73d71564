#pragma once

#include <string>

#include "engine/scene/scene_object.h"

class Playthrough;

/// Something in the game that a script names: `scene`, `save:KEY`, `OBJECT:Component.field.x` and so on.
class Probe {
public:
    /// Throws BadScript if the text has none of those forms.
    explicit Probe(std::string text);

    const std::string& Text() const { return _text; }

    /// Throws CheckFailed, saying what is missing and what there is instead, if the value does not exist now.
    Value Read(const Playthrough& playthrough);
    /// Sets the field, or calls the operation. Throws CheckFailed or ContentError.
    void Apply(const Value& argument);

private:
    SceneObject& Object();
    Value ReadMember();

    std::string _text;
    // What stands before and after the colon.
    std::string _subject;
    std::string _member;
    Ref<SceneObject> _object;
};

/// A text as it is, anything else as JSON.
std::string Show(const Value& value);
