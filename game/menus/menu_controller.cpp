/*
 * Exposes the two colours that AddScreen copies into the screens' data.
 */
#include "game/menus/menu_controller.h"

void MenuController::Describe(Schema<MenuController>& schema) {
    schema.Field("m_NormalColor", &MenuController::m_NormalColor);
    schema.Field("m_HighlightColor", &MenuController::m_HighlightColor);
}
