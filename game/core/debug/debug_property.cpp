/*
 * Keeps a switch's state and announces each flip through an event, to which the switch's own
 * handler also listens.
 */
#include "game/core/debug/debug_property.h"

#include "game/core/debug/debug_controller.h"

void DebugProperty::Describe(Schema<DebugProperty>& schema) {
    schema.Field("m_IsActive", &DebugProperty::m_IsActive);
    schema.Field("m_Identification", &DebugProperty::m_Identification);
    schema.Operation("ToggleProperty", &DebugProperty::ToggleProperty);
}

void DebugProperty::Awake() {
    // Registration comes first, so that a subclass finds itself listed by the time its OnAwake
    // runs.
    DebugController::Instance()->AddProperty(*this);
    OnAwake();
}

void DebugProperty::ToggleProperty() {
    // The state flips before the event, so a listener that calls IsActive sees the new value.
    m_IsActive = !m_IsActive;
    OnPropertyToggle.Raise(m_IsActive);
}

void DebugProperty::HandlePropertyActive(bool active) {
    Log::Info("HandlePropertyActive({0})", active ? "True" : "False");
}
