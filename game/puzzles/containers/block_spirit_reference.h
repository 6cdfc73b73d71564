#pragma once

#include "engine/scene/component.h"

class BlockSpirit;

/// Leads from a collider to the spirit block that it belongs to.
class BlockSpiritReference : public Component {
public:
    static void Describe(Schema<BlockSpiritReference>& schema);

    Ref<::BlockSpirit> BlockSpirit;
};
