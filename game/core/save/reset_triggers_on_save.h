#pragma once

#include "engine/scene/component.h"

class TriggerDoAction;

/// A group of trigger zones that a respawn arms again.
class ResetTriggersOnSave : public Component {
public:
    static void Describe(Schema<ResetTriggersOnSave>& schema);

    /// Makes the group every zone on or below this object, active or not.
    void GetAllTriggers();
    void Setup();

private:
    std::vector<Ref<TriggerDoAction>> m_Triggers;
};
