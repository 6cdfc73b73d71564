#pragma once

#include "engine/scene/component.h"

class Button;
class FlowBlock;
class Slider;

/// The story's choices, on the buttons below this object, with a countdown on its first slider. If the scene has a
/// "GameCanvas/MenuSelectCanvas", the options are shown on that canvas's buttons instead.
class MenuDialog : public Component {
public:
    static void Describe(Schema<MenuDialog>& schema);

    void SetActive(bool active) { Object().SetActive(active); }
    bool IsActive() const { return Object().IsActive(); }
    void Clear();
    void HideSayDialog();

    /// False if every button is taken. A hidden option keeps its button, and is not shown.
    bool AddOption(const std::string& text, bool interactable, bool hidden, FlowBlock* target);
    /// Runs `target` unless an option is chosen in time.
    void ShowTimer(float duration, FlowBlock* target);
    int DisplayedOptionsCount() const;

    Event<> onMenuStart;

protected:
    void Awake() override;
    virtual void CheckEventSystem() {}
    /// The button on which the player sees a new option.
    virtual void OnOptionShown(Button& button);

private:
    Routine WaitForTimeout(float duration, Ref<FlowBlock> target);
    void Choose(const Ref<FlowBlock>& target);
    void Fill(Button& button, const std::string& text, bool interactable, FlowBlock* target);
    Button* FindSelectButton(const Button& option) const;
    void CloseMenuSelect();

    bool autoSelectFirstButton = false;

    std::vector<Ref<Button>> _optionButtons;
    std::vector<Ref<Button>> _shownButtons;
    Ref<Slider> _timerSlider;
    Ref<SceneObject> _menuSelectCanvas;
    size_t _nextOptionIndex = 0;
};
