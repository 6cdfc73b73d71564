#pragma once

#include "engine/scene/component.h"

class TextField;

/// The developers' panel. Each of its buttons calls OnClick with a tag of its own.
class Test : public Component {
public:
    static void Describe(Schema<Test>& schema);

    void OnClick(std::string_view tag);
    void Show_Object() { SetNamedActive(true); }
    void Hide_Object() { SetNamedActive(false); }
    void New_Save();
    /// Hides or shows the panel itself.
    void Hide_Show();

private:
    void SetNamedActive(bool active);

    Ref<SceneObject> roomA;
    Ref<SceneObject> roomB;
    Ref<SceneObject> roomC;
    Ref<SceneObject> roomD;
    Ref<SceneObject> roomE;
    /// An object's name or path, and a checkpoint's id.
    Ref<TextField> inputFiled;
    Ref<TextField> newPointIputFiled;
};
