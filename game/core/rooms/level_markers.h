#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/rooms/game_levels.h"

class SpriteProperties;
class VisibleEnable;

/// Marks the root of a level for whoever reads the scene. It does nothing in play.
class LevelContainer : public Component {
public:
    static void Describe(Schema<LevelContainer>& schema);

    void SetLevel() {}

private:
    GameLevels level = GameLevels::NULL_;
};

/// Lists a level's art switches and sliced renderers for whoever reads the scene. It does nothing in play.
class ActiveAllArtFolders : public Component {
public:
    static void Describe(Schema<ActiveAllArtFolders>& schema);

private:
    std::vector<Ref<VisibleEnable>> visibleEnableList;
    std::vector<Ref<SpriteProperties>> spritesProperties;
};
