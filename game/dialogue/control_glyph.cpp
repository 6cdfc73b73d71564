#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/input/display_button_behavior.h"

/// Shows one fixed control of the device in use. It is for the directions, which a prompt cannot name and the player
/// cannot rebind.
class ControlGlyph : public Component {
public:
    static void Describe(Schema<ControlGlyph>& schema) {
        schema.Field("keyboardPath", &ControlGlyph::keyboardPath).Required();
        schema.Field("gamepadPath", &ControlGlyph::gamepadPath).Required();
        schema.Field("icon", &ControlGlyph::icon).Required();
        schema.Field("label", &ControlGlyph::label).Required();
    }

private:
    void OnEnable() override { Input::OnDeviceChange().AddWhileEnabled(this, &ControlGlyph::Show); }
    void Start() override { Show(); }

    void Show() {
        const std::string& path = Input::Gamepad() ? gamepadPath : keyboardPath;
        DisplayButtonBehavior::Instance()->SetDisplayInput(path).ShowOn(*icon, *label);
    }

    std::string keyboardPath;
    std::string gamepadPath;
    Ref<Image> icon;
    Ref<Text> label;
};

REGISTER_COMPONENT(ControlGlyph);
