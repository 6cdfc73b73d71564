/*
 * Draws the registered canvases in sorting order and routes pointer events to the objects under
 * them. Each frame begins by trimming the glyph atlas, before anything new is drawn from it, and
 * then follows each pointer that changed. A contact remembers what a pointer hovers over and what
 * it pressed, which is how enter, exit, drag and click are told apart between frames. Searching
 * runs in the reverse of the drawing order, so what was drawn last is found first.
 */
#include "engine/ui/interface_system.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

REGISTER_SYSTEM(InterfaceSystem, SystemOrder::Interface);

namespace {

// A live graphic is judged by its raycastTarget alone, even if it also handles pointers. Any other
// live component counts when it is a PointerHandler.
bool TakesPointer(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const std::unique_ptr<Component>& component) {
        if (!component->IsLive()) return false;
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        return graphic ? graphic->raycastTarget : dynamic_cast<const PointerHandler*>(component.get()) != nullptr;
    });
}

// Children come before their parent and later siblings before earlier ones, since those are drawn
// on top. A group that does not block raycasts hides its whole branch from the pointer. Nested
// canvases are passed over, just as DrawBranch does.
SceneObject* Topmost(SceneObject& object, Vec2 position) {
    const auto* group = object.Get<CanvasGroup>();
    if (group && !group->blocksRaycasts) return nullptr;

    const std::span<SceneObject* const> children = object.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!(*child)->IsActive() || (*child)->Get<Canvas>()) continue;
        if (SceneObject* found = Topmost(**child, position)) return found;
    }
    if (!TakesPointer(object)) return nullptr;
    return object.ToWorld().Bounds(RectTransform::Of(object)).Contains(position) ? &object : nullptr;
}

}  // namespace

SceneObject* InterfaceSystem::ObjectAt(Vec2 position) {
    SortCanvases();
    for (auto canvas = _canvases.rbegin(); canvas != _canvases.rend(); ++canvas) {
        if (SceneObject* found = Topmost((*canvas)->Object(), position)) return found;
    }
    return nullptr;
}

void InterfaceSystem::BeginFrame() {
    ui::GlyphAtlas::Shared().Trim();
    for (const Pointer& pointer : Input::Pointers()) {
        if (pointer.moved || pointer.pressed || pointer.released) Follow(pointer);
    }
    NoteDeviceInUse();
}

void InterfaceSystem::DrawOverlay(DrawList& list, Vec2 pictureSize) {
    // Maps screen positions to picture pixels: a 1920 by 1080 screen drawn into 960 by 540 is
    // scaled by 0.5. Leaving pixelsPerUnit unset says that the list is already in the picture's
    // pixels.
    const Graphic::Surface surface{list, Affine::From(Vec2(0.0f), 0.0f, pictureSize / Vec2(Screen::Size()))};
    SortCanvases();
    for (const Ref<Canvas>& canvas : _canvases) Graphic::DrawTree(canvas->Object(), surface);
    // Drawing leaves the last object's transform on the list.
    list.transform = {};
}

void InterfaceSystem::Send(Ref<SceneObject> object, void (PointerHandler::*event)(Vec2), Vec2 position) {
    if (!object) return;
    for (PointerHandler* handler : object->GetAll<PointerHandler>()) {
        if (handler->IsLive()) handler->Guarded([&] { (handler->*event)(position); });
    }
}

InterfaceSystem::Contact& InterfaceSystem::ContactOf(const Pointer& pointer) {
    // Idle contacts are dropped before the search, so finished touches do not pile up. The
    // returned reference holds only until the next call, which may move the elements.
    std::erase_if(_contacts, [](const Contact& contact) { return !contact.hovered && !contact.pressed; });
    const auto found = std::ranges::find_if(_contacts, [&](const Contact& contact) {
        return contact.isTouch == pointer.isTouch && contact.finger == pointer.finger;
    });
    return found != _contacts.end() ? *found : _contacts.emplace_back(pointer.isTouch, pointer.finger);
}

void InterfaceSystem::Follow(const Pointer& pointer) {
    Contact& contact = ContactOf(pointer);
    const Vec2 at = pointer.position;
    const Ref<SceneObject> under = ObjectAt(at);
    const auto hover = [&](Ref<SceneObject> object) {
        if (contact.hovered == object) return;
        // The contact already names the new object by the time that the exit handlers run.
        Send(std::exchange(contact.hovered, object), &PointerHandler::OnPointerExit, at);
        Send(object, &PointerHandler::OnPointerEnter, at);
    };

    if (pointer.pressed) {
        hover(under);
        contact.pressed = under;
        Send(under, &PointerHandler::OnPointerDown, at);
    } else if (pointer.moved && contact.pressed) {
        // While something is pressed, drags go to it even when the pointer has left it, and
        // hovering does not change.
        Send(contact.pressed, &PointerHandler::OnPointerDrag, at);
    } else if (pointer.moved) {
        hover(under);
    }

    if (!pointer.released) return;
    const Ref<SceneObject> pressed = std::exchange(contact.pressed, nullptr);
    Send(pressed, &PointerHandler::OnPointerUp, at);
    // A click needs the release to be over the object that was pressed, and it comes after the up
    // event. The hover then ends, for a mouse as well, until it next moves or presses.
    if (pressed == under) Send(pressed, &PointerHandler::OnPointerClick, at);
    hover(nullptr);
}

void InterfaceSystem::NoteDeviceInUse() {
    const Pointer& pointer = Input::PrimaryPointer();
    if (pointer.pressed && pointer.isTouch) _playedByTouch = true;
    if (!_playedByTouch) return;

    const InputDevice* pad = Input::Gamepad();
    // The virtual pad is left out because the on-screen controls feed it; their own presses would
    // otherwise end touch play.
    const bool realPadUsed = pad && pad->Id() != Input::kVirtualPad && pad->AnyButtonPressed();
    if (!realPadUsed && !Input::Keyboard().AnyButtonPressed() && !(pointer.pressed && !pointer.isTouch)) return;
    _playedByTouch = false;
    Input::UnplugVirtualPad();
}

void InterfaceSystem::SortCanvases() {
    const auto order = [](const Ref<Canvas>& canvas) { return canvas->sortingOrder; };
    // Canvases with equal order keep their relative places, so the picture does not change from
    // one sort to the next.
    if (!std::ranges::is_sorted(_canvases, {}, order)) std::ranges::stable_sort(_canvases, {}, order);
}
