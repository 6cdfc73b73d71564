/*
 * Turns an authored list of control glyphs into a map searched by control name, and reads an
 * entry's translated name from the story's global variables.
 */
#include "game/core/input/display_button_asset.h"

#include "engine/flowchart/flow_variable.h"

void DisplayButton::Describe(Schema<DisplayButton>& schema) {
    schema.Field("PathButton", &DisplayButton::PathButton).Required();
    schema.Field("Icon", &DisplayButton::Icon);
    schema.Field("Abbreviation", &DisplayButton::Abbreviation);
    schema.Field("InkyVariable", &DisplayButton::InkyVariable);
}

std::string DisplayButton::LocalizedName() const {
    // A variable that is missing gives the empty text, which callers take as a cue to fall back.
    const std::string* name = GlobalVariables::Get().FindAs<std::string>(InkyVariable);
    return name ? *name : std::string();
}

void DisplayButtonAsset::Describe(Schema<DisplayButtonAsset>& schema) {
    schema.Field("m_DisplayButtons", &DisplayButtonAsset::m_DisplayButtons);
}

void DisplayButtonAsset::Initialize() {
    // try_emplace leaves an existing key alone, which is what makes the first entry win.
    for (const DisplayButton& entry : m_DisplayButtons) _byControl.try_emplace(entry.PathButton, entry);
}

const DisplayButton* DisplayButtonAsset::Find(std::string_view control) const {
    // The map's transparent comparison lets a string_view be sought without building a string.
    const auto found = _byControl.find(control);
    return found == _byControl.end() ? nullptr : &found->second;
}
