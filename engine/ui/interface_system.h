#pragma once

#include <vector>

#include "engine/render/overlay.h"
#include "engine/scene/system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handler.h"

class Selectable;
struct Pointer;

/// Draws the screen canvases, hands the pointers to what lies under them, and keeps the selection.
class InterfaceSystem : public Service<InterfaceSystem>, private Overlay {
public:
    void Add(Canvas& canvas) { _canvases.emplace_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }

    /// The topmost object that takes the pointer at this screen position, or nothing.
    SceneObject* ObjectAt(Vec2 position);

    /// From a touch until a key, the mouse or a real pad is used. It outlasts scene loads.
    bool IsPlayedByTouch() const { return _playedByTouch; }

    Ref<Selectable> selected;

private:
    struct Contact {
        bool isTouch = false;
        int finger = 0;
        Ref<SceneObject> hovered;
        Ref<SceneObject> pressed;
    };

    void BeginFrame() override;
    void DrawOverlay(DrawList& list, Vec2 pictureSize) override;

    static void Send(Ref<SceneObject> object, void (PointerHandler::*event)(Vec2), Vec2 position);
    Contact& ContactOf(const Pointer& pointer);
    void Follow(const Pointer& pointer);
    void NoteDeviceInUse();
    void SortCanvases();

    std::vector<Ref<Canvas>> _canvases;
    std::vector<Contact> _contacts;
    bool _playedByTouch = false;
};
