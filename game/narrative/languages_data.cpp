/*
 * Names the content fields of the game's languages: each language must give its Language, and the
 * data must give the list, while the other fields may be left out.
 */
#include "game/narrative/languages_data.h"

void Talewire::AlternateLanguageNarrativeDirector::Describe(Schema<AlternateLanguageNarrativeDirector>& schema) {
    schema.Field("Language", &AlternateLanguageNarrativeDirector::Language).Required();
    schema.Field("Ink", &AlternateLanguageNarrativeDirector::Ink);
    schema.Field("SystemLanguage", &AlternateLanguageNarrativeDirector::SystemLanguage);
}

void LanguagesData::Describe(Schema<LanguagesData>& schema) {
    schema.Field("Languages", &LanguagesData::Languages).Required();
}
