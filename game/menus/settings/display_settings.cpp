/*
 * Describes the resolutions and screen modes on offer, and finds the stored choice in each list.
 * The stored values are positions, so reordering a list changes what an existing save selects.
 */
#include "game/menus/settings/display_settings.h"

#include "engine/platform/screen.h"
#include "game/core/framework/lists.h"
#include "game/menus/settings/stored_settings.h"

void GameResolution::Describe(Schema<GameResolution>& schema) {
    schema.Field("Width", &GameResolution::Width).Required();
    schema.Field("Height", &GameResolution::Height).Required();
    schema.Field("Supported", &GameResolution::Supported);
}

void GameResolutionData::Describe(Schema<GameResolutionData>& schema) {
    schema.Field("Resolutions", &GameResolutionData::Resolutions).Required();
}

std::vector<GameResolution> GameResolutionData::ResolutionsSupportCheck() const {
    const std::vector<glm::ivec2> reported = Screen::Resolutions();
    std::vector<GameResolution> checked = Resolutions;
    for (GameResolution& entry : checked) {
        // Width and height must both match exactly. The flag is only ever raised, so an entry
        // marked as supported in the content stays so.
        if (Contains(reported, glm::ivec2(entry.Width, entry.Height))) entry.Supported = true;
    }
    return checked;
}

int GameResolutionData::StoredIndex() const {
    // With four entries and nothing stored, the default 5 lies outside the list and is clamped to
    // 3, the last entry.
    return LoadIndex(SaveKeys::kResolutionIndex, Resolutions.size(), kDefaultIndex);
}

void ScreenModes::Describe(Schema<ScreenModes>& schema) {
    schema.Field("Mode", &ScreenModes::Mode).Required();
    schema.Field("InkVariable", &ScreenModes::InkVariable).Required();
}

// Only WINDOWED leaves full screen; FULLSCREEN and BORDERLESS have the same effect here. The size
// stays as it is.
void ScreenModes::ApplyToDisplay() const { Screen::SetResolution(Screen::Size(), Mode != ScreenMode::WINDOWED); }

void ScreenModesData::Describe(Schema<ScreenModesData>& schema) {
    schema.Field("m_ScreenModes", &ScreenModesData::m_ScreenModes).Required();
}

int ScreenModesData::StoredIndex() const { return LoadIndex(SaveKeys::kScreenModeIndex, m_ScreenModes.size()); }
