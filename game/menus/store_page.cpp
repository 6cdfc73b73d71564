/*
 * Reads a store record, turns its text id into a number and passes both on to the button object.
 */
#include "game/menus/store_page.h"

#include <charconv>

REGISTER_COMPONENT(SteamManager);
REGISTER_COMPONENT(SteamDebugger);

void SteamDataSO::Describe(Schema<SteamDataSO>& schema) {
    schema.Field("steamID", &SteamDataSO::steamID);
    schema.Field("storeURL", &SteamDataSO::storeURL);
}

uint32_t SteamDataSO::SteamID() const {
    uint32_t id = 0;
    const char* end = steamID.data() + steamID.size();
    const auto [stop, error] = std::from_chars(steamID.data(), end, id);
    // The whole text must be digits that fit 32 bits: "12" gives 12, while "12a" stops early and
    // gives 0, as does empty text.
    if (error == std::errc() && stop == end) return id;
    Log::Error("Input string is invalid");
    return 0;
}

void SteamBrowserButton::OpenStorePageFromURL() const {
    if (m_URL.empty()) Log::Warning("No url was set to this button");
}

void OpenStorePage(const Asset<SteamDataSO>& store) {
    if (store) SteamBrowserButton(store->storeURL, store->SteamID()).OpenStorePageFromURL();
}
