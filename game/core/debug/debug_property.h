/*
 * Declares the base of the developers' switches: a subclass reacts in HandlePropertyActive and
 * does its setup in OnAwake.
 */
#pragma once

#include "engine/scene/component.h"

/// A switch for developers.
class DebugProperty : public Component {
public:
    static void Describe(Schema<DebugProperty>& schema);

    bool IsActive() const { return m_IsActive; }
    void ToggleProperty();
    virtual void HandlePropertyActive(bool active);

    Event<bool> OnPropertyToggle;

protected:
    virtual void OnAwake() {}

private:
    // Does the registration, so a subclass should override OnAwake and leave this one alone.
    void Awake() override;
    // The handler is tied to being enabled: a disabled switch can still be toggled, but does not
    // react itself.
    void OnEnable() override { OnPropertyToggle.AddWhileEnabled(this, &DebugProperty::HandlePropertyActive); }

    bool m_IsActive = false;
    std::string m_Identification;
};
