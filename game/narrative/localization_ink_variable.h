#pragma once

#include "engine/ui/text.h"

/// Shows one of the story's interface words in a text.
class LocalizationInkVariable : public Component {
public:
    static void Describe(Schema<LocalizationInkVariable>& schema);

    void ChangeText();
    void ChangeKey(std::string key);
    /// The text keeps what it shows.
    void ClearKey() { m_Key.clear(); }

private:
    void OnEnable() override;

    std::string m_Key;
    Ref<Text> m_Text;
    bool _removeBr = false;
    bool _updateTextOnLanguageChange = false;
};
