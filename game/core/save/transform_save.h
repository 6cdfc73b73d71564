#pragma once

#include "engine/scene/component.h"

/// Keeps an object where the player left it, across respawns. A new game keeps the positions too, so give it only
/// to what cannot block the way wherever it stands.
class TransformSave : public Component {
public:
    struct TrasformToSave {
        std::string objectId;
        Vec3 position{0.0f};
    };

    static constexpr std::string_view kTrasnform = "TransformObjects";

    static void Describe(Schema<TransformSave>& schema);

    /// Reads the stored records. A malformed one is dropped with a warning.
    static void LoadTrasformList();
    static void SaveTrasformList();

    void AddTransformToList();
    /// Moves the object to its recorded position, if it has one. Scenes call it on a flag's OnFlagLoad.
    void LoadTrasform();

private:
    void OnEnable() override;

    std::string objectID;
};
