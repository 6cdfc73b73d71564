/*
 * Offers the ladder's two flags to the scene and looks up its box on loading, which must be
 * present.
 */
#include "game/heroine/ladder.h"

#include "engine/physics/collider.h"

REGISTER_COMPONENT(Ladder);

void Ladder::Describe(Schema<Ladder>& schema) {
    schema.Field("canGoDown", &Ladder::canGoDown);
    schema.Field("canGoUp", &Ladder::canGoUp);
}

void Ladder::OnLoaded() {
    cc = Get<BoxCollider>();
    Require(cc != nullptr, "needs a BoxCollider beside it");
}
