#pragma once

#include "engine/scene/value.h"
#include "tools/bake_sound/clip.h"

/// Reading the recipes of docs/sound.md. Whatever is wrong with one is thrown as a ContentError.
namespace sound {

/// The members of `base`, with those of `changes` added or put in their place. Either may be null.
Value Merge(Value base, const Value& changes);

/// The named things that a recipe may refer to.
class Palette {
public:
    /// This palette, and the "instruments", "phrases" and "templates" of a file as well.
    Palette With(const Value& file) const;

    /// The description laid over the template that its "like" names.
    Value ApplyTemplate(Value description) const;
    /// A voice or a list of them, as a list in which every instrument and phrase is written out.
    Value::List ExpandVoices(const Value& voices, int depth = 0) const;

private:
    std::string ExpandPhrases(std::string notes) const;

    Value _instruments;
    Value _phrases;
    Value _templates;
};

/// Whether a member of an event or a layer concerns the making of its clips.
bool IsClipField(std::string_view name);

/// From such members, with "sound" already expanded.
Clip ReadClip(const Value& description);

}  // namespace sound
