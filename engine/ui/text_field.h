#pragma once

#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

/// One line that the player types into while it is selected. A line too long for its label shows its end.
class TextField : public Selectable {
public:
    static void Describe(Schema<TextField>& schema);

    /// Raises `onSubmit`. A KeyNavigation calls it on Enter.
    void Submit() override;

    std::string text;
    /// In code points.
    int characterLimit = 64;
    SceneEvent<std::string> onValueChanged;
    SceneEvent<std::string> onSubmit;

private:
    void Update() override;
    void LateUpdate() override;
    void OnPointerDown(Vec2 position) override;

    void ShowText();

    Ref<Text> label;
    /// Shown while nothing is typed.
    Ref<SceneObject> placeholder;
    /// Blinks at the end of the text.
    Ref<SceneObject> caret;

    std::optional<std::string> _shownText;
};
