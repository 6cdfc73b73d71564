#pragma once

#include <string>
#include <vector>

#include "engine/scene/content.h"

struct GameResolution {
    static void Describe(Schema<GameResolution>& schema);

    int Width = 0;
    int Height = 0;
    bool Supported = false;
};

/// The resolutions on offer. "ResolutionIndex" counts in this list.
struct GameResolutionData {
    static constexpr int kDefaultIndex = 5;

    static void Describe(Schema<GameResolutionData>& schema);

    /// A copy of the list, in which those that the display reports are marked as supported.
    std::vector<GameResolution> ResolutionsSupportCheck() const;
    int StoredIndex() const;

    std::vector<GameResolution> Resolutions;
};

enum class ScreenMode { FULLSCREEN, WINDOWED, BORDERLESS };

struct ScreenModes {
    static void Describe(Schema<ScreenModes>& schema);

    void ApplyToDisplay() const;

    ScreenMode Mode = ScreenMode::FULLSCREEN;
    /// The story variable that holds its label.
    std::string InkVariable;
};

/// "ScreenModeIndex" counts in this list.
struct ScreenModesData {
    static void Describe(Schema<ScreenModesData>& schema);

    int StoredIndex() const;

    std::vector<ScreenModes> m_ScreenModes;
};
