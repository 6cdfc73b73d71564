#pragma once

#include "engine/scene/component.h"

/// Passes on the beginning and the end of the credits.
class CreditsSceneController : public Component {
public:
    static void Describe(Schema<CreditsSceneController>& schema);

    void CreditEnd() { OnCreditEnd.Raise(); }

    Event<> OnCreditsStart;
    Event<> OnCreditEnd;

private:
    void Start() override;
};
