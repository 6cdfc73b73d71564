/*
 * Keeps an interface root centred on the screen and scaled to it, and registers it with the
 * interface system while enabled. The placement is repeated in LateUpdate, so it follows changes
 * of the screen size or of the parent.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/ui/interface_system.h"

REGISTER_COMPONENT(Canvas);

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.ExecutionOrder(kEngineOrder - 3);
    schema.Field("sortingOrder", &Canvas::sortingOrder);
    schema.Field("scaleWithScreen", &Canvas::scaleWithScreen);
}

Rect Canvas::LocalRect() const {
    return Rect::Around(Vec2(0.0f), scaleWithScreen ? kReferenceSize : Vec2(Screen::Size()));
}

void Canvas::OnEnable() {
    CoverScreen();
    InterfaceSystem::Get().Add(*this);
}

void Canvas::OnDisable() { InterfaceSystem::Get().Remove(*this); }

float Canvas::PixelsPerUnit() const {
    // Height alone decides: a screen 1440 pixels high gives 1440 / 1080, about 1.33 pixels per
    // unit.
    return scaleWithScreen ? static_cast<float>(Screen::Size().y) / kReferenceSize.y : 1.0f;
}

void Canvas::CoverScreen() {
    const Vec2 middle = Vec2(Screen::Size()) * 0.5f;
    // Dividing by the parent's scale cancels it out: 2 pixels per unit below a parent scaled by 2
    // gives a local scale of 1.
    const Vec2 scale = PixelsPerUnit() / (Object().Parent() ? Object().Parent()->Scale() : Vec2(1.0f));
    if (Object().LocalScale() != scale) Object().SetLocalScale(scale);
    if (Position() != middle) Object().SetPosition(middle);
}
