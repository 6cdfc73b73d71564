#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

/// Where the game stands in a store.
struct SteamDataSO {
    static void Describe(Schema<SteamDataSO>& schema);

    /// An id that is no number is logged, and reads as 0.
    uint32_t SteamID() const;

    std::string steamID;
    std::string storeURL;
};

/// This edition is tied to no store, so the page is never opened.
class SteamBrowserButton {
public:
    explicit SteamBrowserButton(std::string url, uint32_t appId = 0) : m_URL(std::move(url)), m_AppID(appId) {}

    void OpenStorePageFromURL() const;

    const std::string m_URL;
    const uint32_t m_AppID;
};

/// What a wishlist entry does. Without a record, nothing.
void OpenStorePage(const Asset<SteamDataSO>& store);

class SteamManager : public Component {
public:
    static constexpr bool Initialized() { return false; }
};

class SteamDebugger : public Component {};
