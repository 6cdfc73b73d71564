#pragma once

#include "engine/scene/component.h"

/// The thank-you note. A held key hurries it along, and once it stands leads back to the start.
class ShowThanksText : public Component {
public:
    static void Describe(Schema<ShowThanksText>& schema);

    void ShowThanksContext();

private:
    void Update() override;

    bool _leaving = false;
};
