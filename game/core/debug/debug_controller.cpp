/*
 * Shows and fills a text panel, and gathers the developers' switches as they register themselves
 * on waking. Setting a text also brings up the panel, which stays hidden from Start until then or
 * until EnablePanel is called.
 */
#include "game/core/debug/debug_controller.h"

#include "engine/ui/text.h"
#include "game/core/debug/debug_property.h"
#include "game/core/framework/lists.h"

REGISTER_COMPONENT(DebugController);

void DebugController::Describe(Schema<DebugController>& schema) {
    schema.Extends<Singleton>();
    schema.Field("m_DebugPanel", &DebugController::m_DebugPanel);
    schema.Field("m_DebugText", &DebugController::m_DebugText);
    schema.Status("m_ActiveProperties", &DebugController::m_ActiveProperties);
    schema.Operation("EnablePanel", &DebugController::EnablePanel);
    schema.Operation("SetDebugText", &DebugController::SetDebugText);
}

void DebugController::EnablePanel(bool show) {
    // A scene may leave the panel out, and then this does nothing.
    if (m_DebugPanel) m_DebugPanel->SetActive(show);
}

void DebugController::SetDebugText(std::string text) {
    EnablePanel(true);
    m_DebugText->text = std::move(text);
}

// AddOnce keeps a switch that registers again from being listed twice.
void DebugController::AddProperty(DebugProperty& property) { AddOnce(m_ActiveProperties, Ref(&property)); }
