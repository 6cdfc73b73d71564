/*
 * Offers the story's options on a fixed set of buttons and runs the flow block of the one chosen.
 * AddOption takes the next button in order, Fill ties its click to Choose, and the countdown ends
 * in Choose as well, so both ways clear the menu and let the say dialog fade. The option index
 * only grows until Clear resets it, so Clear has to come between two menus. With a menu-select
 * canvas, the button taken here only supplies the number of the one that is shown there.
 */
#include "game/dialogue/menu_dialog.h"

#include "engine/flowchart/flow_block.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/dialogue/say_dialog.h"

REGISTER_COMPONENT(MenuDialog);

void MenuDialog::Describe(Schema<MenuDialog>& schema) {
    schema.Field("autoSelectFirstButton", &MenuDialog::autoSelectFirstButton);
    schema.Status("options", &MenuDialog::DisplayedOptionsCount);
}

void MenuDialog::Awake() {
    // Inactive buttons are gathered too, since an option's button is off until Fill switches it
    // on.
    for (Button* button : Object().GetAllInChildren<Button>(/*includeInactive=*/true)) _optionButtons.push_back(button);
    _timerSlider = Object().GetInChildren<Slider>(/*includeInactive=*/true);
    _menuSelectCanvas = World::Get().Find("GameCanvas/MenuSelectCanvas");
    Clear();
    CheckEventSystem();
}

void MenuDialog::Clear() {
    // Ends a countdown that is still running, which would otherwise make its own choice after the
    // menu was cleared.
    StopAllRoutines();
    for (const Ref<Button>& button : _optionButtons) {
        button->onClick.RemoveAll(this);
        button->Object().SetActive(false);
    }
    if (_timerSlider) _timerSlider->Object().SetActive(false);
    // Here and not on a click alone, or the canvas would stay up when the timer makes the choice.
    CloseMenuSelect();
    _shownButtons.clear();
    _nextOptionIndex = 0;
}

void MenuDialog::CloseMenuSelect() {
    if (!_menuSelectCanvas) return;
    if (const SceneObject* group = _menuSelectCanvas->FindChild("ButtonGroup")) {
        // The buttons go off one by one, or a later menu with fewer options would show old ones as
        // soon as the canvas came up.
        for (SceneObject* button : group->Children()) button->SetActive(false);
    }
    _menuSelectCanvas->SetActive(false);
}

void MenuDialog::HideSayDialog() {
    if (SayDialog::Active) SayDialog::Active->fadeWhenDone = true;
}

int MenuDialog::DisplayedOptionsCount() const { return static_cast<int>(_shownButtons.size()); }

bool MenuDialog::AddOption(const std::string& text, bool interactable, bool hidden, FlowBlock* target) {
    if (_nextOptionIndex >= _optionButtons.size()) {
        Log::Warning("There is no button left for the option: {}", text);
        return false;
    }
    // The index is 0 only for the first option after a Clear, so the event comes once for each
    // menu, even if that option is hidden.
    if (_nextOptionIndex == 0) onMenuStart.Raise();
    Button& option = *_optionButtons[_nextOptionIndex++];
    // The index has already moved on, so later options keep their places: if the second of three
    // is hidden, the third still gets the third button.
    if (hidden) return true;

    Button* shown = &option;
    if (_menuSelectCanvas) {
        _menuSelectCanvas->SetActive(true);
        shown = FindSelectButton(option);
    }
    if (shown) Fill(*shown, text, interactable, target);
    return true;
}

Button* MenuDialog::FindSelectButton(const Button& option) const {
    constexpr std::string_view kOptionName = "OptionButton";
    if (!option.Name().starts_with(kOptionName)) return nullptr;
    // What follows the prefix is the number, so OptionButton2 leads to ButtonSelect2.
    const std::string number = option.Name().substr(kOptionName.size());
    const SceneObject* object = _menuSelectCanvas->FindChild("ButtonGroup/ButtonSelect" + number);
    return object ? object->Get<Button>() : nullptr;
}

void MenuDialog::Fill(Button& button, const std::string& text, bool interactable, FlowBlock* target) {
    button.Object().SetActive(true);
    button.interactable = interactable;
    if (Text* label = button.Object().GetInChildren<Text>()) label->text = text;
    // Buttons are used again from menu to menu, and a handler left from an earlier option would
    // run its target too.
    button.onClick.RemoveAll(this);
    button.onClick.Add(this, [this, block = Ref(target)] { Choose(block); });
    _shownButtons.push_back(&button);
    OnOptionShown(button);
}

void MenuDialog::OnOptionShown(Button& button) {
    const bool anySelected = std::ranges::any_of(_shownButtons, [](const auto& shown) { return shown->IsSelected(); });
    // An option that cannot be used is passed over, so the selection falls to the first usable
    // one.
    if (autoSelectFirstButton && button.interactable && !anySelected) button.Select();
}

void MenuDialog::Choose(const Ref<FlowBlock>& target) {
    Selectable::ClearSelection();
    Clear();
    HideSayDialog();
    if (!target) return;
    SetActive(false);
    // Later, so that the press which chose does not also hurry the answer.
    target->ExecuteAtEndOfFrame();
}

void MenuDialog::ShowTimer(float duration, FlowBlock* target) {
    SetActive(true);
    if (!_timerSlider) {
        Log::Warning("{} has no slider to show a timer on", Name());
        return;
    }
    _timerSlider->Object().SetActive(true);
    // A second call replaces the countdown in progress, so that two never move the slider at once.
    StopAllRoutines();
    StartRoutine(WaitForTimeout(duration, target));
}

Routine MenuDialog::WaitForTimeout(float duration, Ref<FlowBlock> target) {
    // The slider runs down from 1 to 0: with a duration of 10 it stands at 0.75 after 2.5 seconds.
    co_await Over(duration, [this](float t) { _timerSlider->SetValue(1.0f - t); });
    Choose(target);
    SetActive(false);
}
