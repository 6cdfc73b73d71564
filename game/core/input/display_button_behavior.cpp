/*
 * Turns an action or a control path into a picture or a short text. Loading builds one searchable
 * table each for keys, general pads and pads with shapes. A request then picks the device, finds
 * the control in that device's layout and looks its name up in the matching table. Paths of the
 * other device give an empty glyph.
 */
#include "game/core/input/display_button_behavior.h"

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/input/input_utility.h"

REGISTER_COMPONENT(DisplayButtonBehavior);

using InputUtility::IsGamepadPath;
using InputUtility::IsKeyboardPath;

namespace {

// Indexes a copy, so the shared asset is left as authored. Without an asset the table is empty,
// and its controls are shown by their layout names.
DisplayButtonAsset Initialized(const DisplayButtonAsset* asset) {
    DisplayButtonAsset table = asset ? *asset : DisplayButtonAsset();
    table.Initialize();
    return table;
}

// The first form that exists wins. An entry with no icon, an empty story name and the abbreviation
// "Esc" gives "Esc"; with no abbreviation either, the layout's display name is used.
ButtonGlyph GlyphOf(const ControlInfo& control, const DisplayButtonAsset& table) {
    const DisplayButton* entry = table.Find(control.name);
    if (!entry) return {.text = control.displayName};
    if (entry->Icon) return {.sprite = entry->Icon};
    if (const std::string name = entry->LocalizedName(); !name.empty()) {
        Log::Info("{}", name);
        return {.text = name};
    }
    return {.text = entry->Abbreviation.empty() ? control.displayName : entry->Abbreviation};
}

}  // namespace

void ButtonGlyph::ShowOn(Image& icon, Text& label) const {
    icon.overrideSprite = sprite;
    // The whole object is switched off, as an image without a sprite should not be drawn.
    icon.Object().SetActive(sprite != nullptr);
    label.text = text;
}

void DisplayButtonBehavior::Describe(Schema<DisplayButtonBehavior>& schema) {
    schema.Extends<Singleton>();
    schema.Field("m_PSGamepadButtonDisplay", &DisplayButtonBehavior::m_PSGamepadButtonDisplay);
    schema.Field("m_GamepadButtonDisplay", &DisplayButtonBehavior::m_GamepadButtonDisplay);
    schema.Field("m_KeyboardButtonDisplay", &DisplayButtonBehavior::m_KeyboardButtonDisplay);
    schema.Field("inputConfiguration", &DisplayButtonBehavior::inputConfiguration);
}

void DisplayButtonBehavior::OnLoaded() {
    _gamepadTable = Initialized(m_GamepadButtonDisplay.Get());
    _keyboardTable = Initialized(m_KeyboardButtonDisplay.Get());
    _shapesTable = Initialized(m_PSGamepadButtonDisplay.Get());
}

ButtonGlyph DisplayButtonBehavior::SetDisplayInput(const ButtonAction& action) const {
    // Only the first path of the chosen device counts. With a pad connected, an action that has
    // keyboard paths alone gives an empty glyph.
    const auto path = std::ranges::find_if(action.paths, Input::Gamepad() ? IsGamepadPath : IsKeyboardPath);
    return path == action.paths.end() ? ButtonGlyph{} : SetDisplayInput(*path);
}

ButtonGlyph DisplayButtonBehavior::SetDisplayInput(std::string_view path) const {
    return Input::Gamepad() ? SetGamepadDisplayInput(path) : SetKeyboardDisplayInput(path);
}

ButtonGlyph DisplayButtonBehavior::SetGamepadDisplayInput(std::string_view path) const {
    if (!IsGamepadPath(path)) return {};
    const DeviceLayout& layout = Input::GamepadLayout();
    const ControlInfo* control = InputUtility::FindControl(path, layout);
    // A pad path that the layout lacks still gets a readable text.
    if (!control) return {.text = InputUtility::GetDisplayNameForGamepad(path, layout)};
    // This may be called with no pad connected, hence the null test; the general table then
    // serves.
    const bool hasShapes = Input::Gamepad() && Input::Gamepad()->Family() == PadFamily::DualShock;
    return GlyphOf(*control, hasShapes ? _shapesTable : _gamepadTable);
}

ButtonGlyph DisplayButtonBehavior::SetKeyboardDisplayInput(std::string_view path) const {
    const ControlInfo* control = InputUtility::FindControl(path, Input::KeyboardLayout());
    // FindControl ignores the device tag, so the tag is tested as well. Otherwise a pad path could
    // show a key that has the same name.
    return IsKeyboardPath(path) && control ? GlyphOf(*control, _keyboardTable) : ButtonGlyph{};
}
