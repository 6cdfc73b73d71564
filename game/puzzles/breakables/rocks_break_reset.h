#pragma once

#include "engine/scene/component.h"

/// The chips that fly from a breakable: everything below this object, hidden until `Spawn`. A piece that has this
/// object's own name is left alone.
class RocksBreakReset : public Component {
public:
    static void Describe(Schema<RocksBreakReset>& schema);

    void Spawn();
    /// Puts the pieces back where they started, and hides them.
    void ResetPosition();

private:
    struct Piece {
        Ref<SceneObject> object;
        Vec3 position;
        float rotation;
    };

    void Start() override;
    void Collect(SceneObject& object);

    std::vector<Piece> pieces;
};
