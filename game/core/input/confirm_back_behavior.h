#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

class ButtonAction;

/// The footer of the menus, which shows the controls that confirm and go back.
class ConfirmBackBehavior : public Component {
public:
    static void Describe(Schema<ConfirmBackBehavior>& schema);

    void SetDisplayInput();

private:
    void OnEnable() override;

    Ref<Image> _confirmIcon;
    Ref<Image> _backIcon;
    Ref<Text> _confirmText;
    Ref<Text> _backText;

    Ref<ButtonAction> _confirmAction;
    Ref<ButtonAction> _backAction;
};
