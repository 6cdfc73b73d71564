#pragma once

#include "engine/ui/selectable.h"

/// Works the controls below its object with the arrow keys, Enter and a pad, and selects what the pointer is on.
/// It is for a panel that has no input handling of its own.
class KeyNavigation : public Component {
public:
    static void Describe(Schema<KeyNavigation>& schema);

private:
    void OnEnable() override;
    void Update() override;

    /// Selected whenever nothing below this object is.
    Ref<Selectable> first;
};
