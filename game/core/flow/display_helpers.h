#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

/// Writes the game's version into a text.
class VersionControlDisplay : public Component {
public:
    static void Describe(Schema<VersionControlDisplay>& schema);

private:
    void Start() override;

    Ref<Text> m_DisplayText;
    std::string m_DisplayMessage = "game in development - version ";
};

/// Scales a panel that was laid out for 1920x1080 to the screen, on a canvas that counts in pixels.
class ResizeUI : public Component {
public:
    static void Describe(Schema<ResizeUI>& schema);

private:
    void Start() override;

    Ref<RectTransform> panelRect;
};

/// Marks a canvas that counts in pixels.
class ControlCanvasSize : public Component {};
