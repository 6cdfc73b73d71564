/*
 * Edits a string from the typed characters in Update, and brings the label, placeholder and caret
 * in line with it in LateUpdate. Text set from elsewhere is therefore shown too, but without
 * raising onValueChanged.
 */
#include "engine/ui/text_field.h"

#include "engine/input/input.h"
#include "engine/text/utf8.h"

REGISTER_COMPONENT(TextField);

void TextField::Describe(Schema<TextField>& schema) {
    schema.Extends<Selectable>();
    schema.Field("text", &TextField::text);
    schema.Field("characterLimit", &TextField::characterLimit);
    schema.Field("label", &TextField::label).Required();
    schema.Field("placeholder", &TextField::placeholder);
    schema.Field("caret", &TextField::caret);
    schema.Field("onValueChanged", &TextField::onValueChanged);
    schema.Field("onSubmit", &TextField::onSubmit);
}

void TextField::Submit() {
    if (IsInteractable()) onSubmit.Raise(text);
}

void TextField::Update() {
    if (Input::TypedText().empty() || !IsSelected() || !IsInteractable()) return;

    // Decoded so that a backspace removes a whole code point and not one byte of it.
    std::u32string edited = text::Decode(text);
    for (const char32_t typed : text::Decode(Input::TypedText())) {
        if (typed == U'\b' && !edited.empty()) edited.pop_back();
        // Leaves out control characters, the backspace among them. With a limit of 3, typing a, b,
        // backspace, c after "xy" gives "xyc": the b is refused and the backspace takes the a.
        if (typed >= U' ' && std::ssize(edited) < characterLimit) edited.push_back(typed);
    }
    const std::string before = std::exchange(text, text::Encode(edited));
    if (text != before) onValueChanged.Raise(text);
}

void TextField::LateUpdate() {
    Selectable::LateUpdate();
    // _shownText starts without a value, so the first pass shows even an empty text.
    if (_shownText != text) ShowText();
    if (placeholder) placeholder->SetActive(text.empty());
    if (!caret) return;
    caret->SetActive(IsSelected() && Repeat(Time::RealNow(), 1.0f) < 0.6f);
    // Comes after ShowText, as the end position depends on what the label now holds.
    caret->SetPosition(label->Object().PointToWorld(label->EndPosition()));
}

void TextField::OnPointerDown(Vec2 position) {
    Selectable::OnPointerDown(position);
    if (IsInteractable()) Select();
}

void TextField::ShowText() {
    _shownText = text;
    label->richText = false;
    label->wrap = false;
    label->text = text;
    // Drops characters from the front of the label's copy, while the field's own text stays whole.
    while (label->TextSize().x > label->LocalRect().Size().x && !label->text.empty()) {
        label->text = text::Substring(label->text, 1);
    }
}
