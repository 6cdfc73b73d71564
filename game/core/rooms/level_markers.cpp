/*
 * Registers two marker components and binds their data to the schema. The level, both lists and
 * the empty SetLevel operation can be reached by name, but no code here acts on them.
 */
#include "game/core/rooms/level_markers.h"

#include "game/core/rooms/visible_enable.h"
#include "game/core/streaming/sprite_properties.h"

REGISTER_COMPONENT(LevelContainer);
REGISTER_COMPONENT(ActiveAllArtFolders);

void LevelContainer::Describe(Schema<LevelContainer>& schema) {
    schema.Field("level", &LevelContainer::level);
    schema.Operation("SetLevel", &LevelContainer::SetLevel);
}

void ActiveAllArtFolders::Describe(Schema<ActiveAllArtFolders>& schema) {
    schema.Field("visibleEnableList", &ActiveAllArtFolders::visibleEnableList);
    schema.Field("spritesProperties", &ActiveAllArtFolders::spritesProperties);
}
