/*
 * Raises onClick for a pointer click or a direct Submit, as long as the button is interactable.
 */
#include "engine/ui/button.h"

REGISTER_COMPONENT(Button);

void Button::Describe(Schema<Button>& schema) {
    schema.Extends<Selectable>();
    schema.Field("onClick", &Button::onClick);
    schema.Operation("Submit", &Button::Submit);
}

void Button::Submit() {
    if (IsInteractable()) onClick.Raise();
}
