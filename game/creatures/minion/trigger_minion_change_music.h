#pragma once

#include "engine/scene/component.h"

class AudioController;
class BigMinion;

/// A zone over one minion's ground. While the heroine is in it the music is uneasy, or races if the minion gives chase.
/// It switches itself off once the minion is dead.
class TriggerMinionChangeMusic : public Component {
public:
    static void Describe(Schema<TriggerMinionChangeMusic>& schema);

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<BigMinion> bigMinion;
    Ref<AudioController> audioController;
};
