/*
 * Finds m_Key among the global flow variables and shows its word in m_Text. This happens on every
 * enable, after ChangeKey and, if _updateTextOnLanguageChange is set, whenever the director
 * reports a new language while this is enabled.
 */
#include "game/narrative/localization_ink_variable.h"

#include "engine/flowchart/flow_variable.h"
#include "engine/text/strings.h"
#include "game/narrative/narrative_director.h"

REGISTER_COMPONENT(LocalizationInkVariable);

void LocalizationInkVariable::Describe(Schema<LocalizationInkVariable>& schema) {
    schema.Field("m_Key", &LocalizationInkVariable::m_Key);
    schema.Field("m_Text", &LocalizationInkVariable::m_Text).Required();
    schema.Field("_removeBr", &LocalizationInkVariable::_removeBr);
    schema.Field("_updateTextOnLanguageChange", &LocalizationInkVariable::_updateTextOnLanguageChange);
    schema.Operation("ChangeText", &LocalizationInkVariable::ChangeText);
    schema.Operation("ChangeKey", &LocalizationInkVariable::ChangeKey);
    schema.Operation("ClearKey", &LocalizationInkVariable::ClearKey);
}

void LocalizationInkVariable::OnEnable() {
    if (_updateTextOnLanguageChange) {
        Talewire::NarrativeDirector::Instance()->OnLanguageChange.AddWhileEnabled(this,
                                                                                  &LocalizationInkVariable::ChangeText);
    }
    // This runs with or without the subscription, and so catches up on a language change that came
    // while the component was disabled.
    ChangeText();
}

void LocalizationInkVariable::ChangeKey(std::string key) {
    m_Key = std::move(key);
    ChangeText();
}

void LocalizationInkVariable::ChangeText() {
    if (m_Key.empty()) return;
    if (m_Key == "vSwitchAccount") {
        m_Text->text = "切换账号";
        return;
    }
    // A key with no text variable behind it gives an empty word, which blanks the text.
    const std::string* stringVariable = GlobalVariables::Get().FindAs<std::string>(m_Key);
    const std::string word = stringVariable ? *stringVariable : std::string();
    m_Text->text = _removeBr ? text::ReplaceAll(word, "<br>", " ") : word;
}
