/*
 * On Start, gives the narrative director this scene's say dialog and menu dialog in place of the
 * ones it held, and then has it load its characters.
 */
#include "game/dialogue/menu_dialog.h"
#include "game/dialogue/say_dialog.h"
#include "game/narrative/narrative_director.h"

/// Hands the scene's dialogs and speakers to the director, which outlives them.
class DialogueSetup : public Component {
public:
    static void Describe(Schema<DialogueSetup>& schema) {
        // Both dialogs are required, because Start passes them on without checking them.
        schema.Field("m_SayDialog", &DialogueSetup::m_SayDialog).Required();
        schema.Field("m_MenuDialog", &DialogueSetup::m_MenuDialog).Required();
    }

private:
    void Start() override {
        const auto director = Talewire::NarrativeDirector::Instance();
        director->ReplaceSayDialog(m_SayDialog.Get());
        director->ReplaceMenuDialog(m_MenuDialog.Get());
        director->LoadCharacters();
    }

    Ref<SayDialog> m_SayDialog;
    Ref<MenuDialog> m_MenuDialog;
};

REGISTER_COMPONENT(DialogueSetup);
