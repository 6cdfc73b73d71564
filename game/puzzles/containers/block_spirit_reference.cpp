/*
 * Registers the component and makes its link to the block a required field.
 */
#include "game/puzzles/containers/block_spirit_reference.h"

#include "game/puzzles/containers/block_spirit.h"

REGISTER_COMPONENT(BlockSpiritReference);

void BlockSpiritReference::Describe(Schema<BlockSpiritReference>& schema) {
    schema.Field("BlockSpirit", &BlockSpiritReference::BlockSpirit).Required();
}
