#pragma once

#include "engine/scene/component.h"

class BlockSpirit;

/// On a collider of a travelling block: holds the block still while it touches something with a certain tag.
class PlataformCollisionDetection : public Component {
public:
    static void Describe(Schema<PlataformCollisionDetection>& schema);

private:
    void OnCollisionEnter(const Collision& collision) override { Report(collision, true); }
    void OnCollisionExit(const Collision& collision) override { Report(collision, false); }
    void Report(const Collision& collision, bool touching);

    Ref<BlockSpirit> _blockSpirit;
    std::string _tag;
};
