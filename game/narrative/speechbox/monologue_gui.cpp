/*
 * Sets a caption's text and duration, fits the band to the screen's height, and runs one routine
 * that wraps the text, fades the group in, waits and fades it out. Because every caption goes
 * through that one routine handle, a new one replaces the sequence in progress. Each fade starts
 * from the group's present alpha, so a takeover halfway through a fade does not jump.
 */
#include "game/narrative/speechbox/monologue_gui.h"

#include "engine/platform/screen.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(MonologueGUI);

namespace {

/// Of the screen's width.
constexpr float kWidestLine = 0.85f;

}  // namespace

void MonologueGUI::Describe(Schema<MonologueGUI>& schema) {
    schema.Field("canvasGroup", &MonologueGUI::canvasGroup).Required();
    schema.Field("textField", &MonologueGUI::textField).Required();
    schema.Field("bgImage", &MonologueGUI::bgImage).Required();
    schema.Field("fadeTime", &MonologueGUI::fadeTime);
    schema.Field("_timeShowing", &MonologueGUI::_timeShowing);
    schema.Field("_defaultScreenSize", &MonologueGUI::_defaultScreenSize);
    schema.Field("inkJson", &MonologueGUI::inkJson);
    schema.Operation("ShowMonologue", &MonologueGUI::ShowMonologue);
}

void MonologueGUI::ShowMonologue(std::string line, float seconds) {
    textField->text = std::move(line);
    _timeShowing = seconds;
    ScaleBand();
    Restart(_appearMonologueRoutine, AppearMonologue());
}

void MonologueGUI::ScaleBand() {
    // Height alone decides the size: with a default of 1080, a screen 1440 high gives 1.33 on both
    // axes.
    const float scale = static_cast<float>(Screen::Size().y) / _defaultScreenSize.y;
    bgImage->Object().SetLocalScale3({scale, scale, 0.0f});
}

void MonologueGUI::BreakWideLine() {
    const float width = textField->TextSize().x * textField->Object().Scale().x;
    if (width < kWidestLine * static_cast<float>(Screen::Size().x)) return;
    std::u32string line = text::Decode(textField->text);
    // The search begins at the middle character, so a line of 40 breaks at the first space from
    // index 20 on, and stays whole if there is none. The newline goes in before the space, which
    // is kept and opens the second row.
    const size_t space = line.find(U' ', line.size() / 2);
    if (space != line.npos) textField->text = text::Encode(line.insert(space, U"\n"));
}

Routine MonologueGUI::AppearMonologue() {
    co_await NextFrame();
    BreakWideLine();
    co_await FadeTo(1.0f);
    co_await Seconds(_timeShowing);
    co_await DisappearMonologue();
}

Routine MonologueGUI::FadeTo(float alpha) {
    return Over(fadeTime,
                [this, from = canvasGroup->alpha, alpha](float t) { canvasGroup->alpha = Lerp(from, alpha, t); });
}
