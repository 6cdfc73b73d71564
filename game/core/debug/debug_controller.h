/*
 * Declares the one controller that owns the debug panel's visibility and text and with which the
 * switches register.
 */
#pragma once

#include "game/core/framework/singleton.h"

class DebugProperty;
class Text;

/// The developers' text panel, and the list of their switches.
class DebugController : public Singleton<DebugController> {
public:
    struct DebugData {
        Ref<Text> m_DebugText;
        std::string m_DebugValue;
    };

    static void Describe(Schema<DebugController>& schema);

    void EnablePanel(bool show);
    void SetDebugText(std::string text);
    void AddProperty(DebugProperty& property);

private:
    void Start() override { EnablePanel(false); }

    Ref<SceneObject> m_DebugPanel;
    Ref<Text> m_DebugText;

    // Filled at run time through AddProperty, which is why the schema publishes it as a status and
    // not as a field.
    std::vector<Ref<DebugProperty>> m_ActiveProperties;
};
