#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/content.h"

/// How one control is shown: by its picture, else by a word of the story, else by its abbreviation.
struct DisplayButton {
    static void Describe(Schema<DisplayButton>& schema);

    /// The control's name in the current language, or the empty text.
    std::string LocalizedName() const;

    /// As the device's layout names the control.
    std::string PathButton;
    const Sprite* Icon = nullptr;
    std::string Abbreviation;
    std::string InkyVariable;
};

/// A table of glyphs for one kind of device.
class DisplayButtonAsset {
public:
    static void Describe(Schema<DisplayButtonAsset>& schema);

    /// Of two entries for one control, the first counts.
    void Initialize();
    /// After Initialize. Nothing if the control has no entry.
    const DisplayButton* Find(std::string_view control) const;

private:
    std::vector<DisplayButton> m_DisplayButtons;
    std::map<std::string, DisplayButton, std::less<>> _byControl;
};

class GamepadDisplayButtonsAsset : public DisplayButtonAsset {};

class KeyboardButtonDisplayAsset : public DisplayButtonAsset {};
