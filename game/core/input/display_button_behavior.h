#pragma once

#include "game/core/framework/singleton.h"
#include "game/core/input/display_button_asset.h"
#include "game/core/input/input_configuration_so.h"

class Image;
class Text;

/// A control as the player is shown it: a picture, or else a short text. Both are empty if there is no such control.
struct ButtonGlyph {
    /// With a picture the icon's object is shown and the label emptied; without one it is hidden.
    void ShowOn(Image& icon, Text& label) const;

    const Sprite* sprite = nullptr;
    std::string text;
};

/// Finds the glyphs of actions and controls. They are a pad's whenever one is connected, whatever was used last.
class DisplayButtonBehavior : public Singleton<DisplayButtonBehavior> {
public:
    static void Describe(Schema<DisplayButtonBehavior>& schema);

    /// Of the action's first control on that device.
    ButtonGlyph SetDisplayInput(const ButtonAction& action) const;
    ButtonGlyph SetDisplayInput(std::string_view path) const;
    // Whether or not a pad is connected.
    ButtonGlyph SetGamepadDisplayInput(std::string_view path) const;
    ButtonGlyph SetKeyboardDisplayInput(std::string_view path) const;

    const DisplayButton* GetDisplayButton(std::string_view key) const { return _keyboardTable.Find(key); }
    const DisplayButtonAsset& GetKeyboardButtonDisplay() const { return _keyboardTable; }

    Asset<InputConfigurationSO> inputConfiguration;

private:
    void OnLoaded() override;

    Asset<GamepadDisplayButtonsAsset> m_PSGamepadButtonDisplay;
    Asset<GamepadDisplayButtonsAsset> m_GamepadButtonDisplay;
    Asset<KeyboardButtonDisplayAsset> m_KeyboardButtonDisplay;

    DisplayButtonAsset _shapesTable;
    DisplayButtonAsset _gamepadTable;
    DisplayButtonAsset _keyboardTable;
};
