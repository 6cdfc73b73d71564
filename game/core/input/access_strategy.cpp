/*
 * Reads and writes texts in the preference store by path alone; the persistence type is ignored,
 * so both types share the same keys.
 */
#include "game/core/input/access_strategy.h"

#include "engine/storage/storage.h"

bool PlayerPreferenceStrategy::SaveJSON(PersistenceType /*type*/, const std::string& path, const std::string& json) {
    Preferences().Set(path, json);
    return true;
}

bool PlayerPreferenceStrategy::LoadJSON(PersistenceType /*type*/, const std::string& path, std::string& json) {
    json = Preferences().Get(path, "");
    return Preferences().Has(path);
}
