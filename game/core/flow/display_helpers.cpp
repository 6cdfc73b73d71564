/*
 * Fills in a version label and fits a panel to the screen, each once at Start.
 */
#include "game/core/flow/display_helpers.h"

#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

REGISTER_COMPONENT(VersionControlDisplay);
REGISTER_COMPONENT(ResizeUI);
REGISTER_COMPONENT(ControlCanvasSize);

void VersionControlDisplay::Describe(Schema<VersionControlDisplay>& schema) {
    schema.Field("m_DisplayText", &VersionControlDisplay::m_DisplayText).Required();
    schema.Field("m_DisplayMessage", &VersionControlDisplay::m_DisplayMessage);
}

void VersionControlDisplay::Start() {
    m_DisplayMessage += Application::Version();
    m_DisplayText->text = m_DisplayMessage;
}

void ResizeUI::Describe(Schema<ResizeUI>& schema) { schema.Field("panelRect", &ResizeUI::panelRect).Required(); }

// Each axis is scaled on its own, so a screen of another shape stretches the panel: 2560x1080
// gives about 1.33 across and 1.0 down.
void ResizeUI::Start() { panelRect->Object().SetLocalScale3({Vec2(Screen::Size()) / Canvas::kReferenceSize, 1.0f}); }
