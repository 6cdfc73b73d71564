/*
 * Turns the panel's button tags into changes to the scene. OnClick compares the tag with a fixed
 * set of names and runs the matching action, while the two text fields supply the object to look
 * up or the checkpoint id to save. Input that can't be used ends in a logged error and changes
 * nothing.
 */
#include "game/core/debug/test.h"

#include "engine/scene/world.h"
#include "engine/ui/text_field.h"
#include "game/core/save/vav_oza_test.h"
#include "game/core/streaming/sprite_manager.h"

REGISTER_COMPONENT(Test);

namespace {

// Reads the object's own switch, so the result doesn't depend on whether its parents are active.
void Flip(SceneObject& object) { object.SetActive(!object.IsActiveSelf()); }

}  // namespace

void Test::Describe(Schema<Test>& schema) {
    schema.Field("roomA", &Test::roomA);
    schema.Field("roomB", &Test::roomB);
    schema.Field("roomC", &Test::roomC);
    schema.Field("roomD", &Test::roomD);
    schema.Field("roomE", &Test::roomE);
    schema.Field("inputFiled", &Test::inputFiled).Required();
    schema.Field("newPointIputFiled", &Test::newPointIputFiled).Required();
    schema.Operation("OnClick", &Test::OnClick);
    schema.Operation("Show_Object", &Test::Show_Object);
    schema.Operation("Hide_Object", &Test::Hide_Object);
    schema.Operation("New_Save", &Test::New_Save);
    schema.Operation("Hide_Show", &Test::Hide_Show);
}

void Test::OnClick(std::string_view tag) {
    using Corvane::AssetManagement::SpriteManager;
    if (tag == "Show_Object") Show_Object();
    if (tag == "Hide_Object") Hide_Object();
    if (tag == "New_Save") New_Save();
    if (tag == "Hide_Show") Hide_Show();
    if (tag == "Show_Sprite") SpriteManager::Instance()->ShowSpriteList();
    if (tag == "Show_Buffered_Sprite") SpriteManager::Instance()->ShowBufferedSprite();
    if (tag == "Room_A") Flip(*roomA);
    if (tag == "Room_B") Flip(*roomB);
    if (tag == "Room_C") Flip(*roomC);
    if (tag == "Room_D") Flip(*roomD);
    if (tag == "Room_E") Flip(*roomE);
}

void Test::SetNamedActive(bool active) {
    if (SceneObject* object = World::Get().Find(inputFiled->text)) {
        object->SetActive(active);
    } else {
        LogError(fmt::format("no one object is called \"{}\"", inputFiled->text));
    }
}

// A save needs a whole number: text that doesn't parse, or that parses as another kind of value,
// is logged instead.
void Test::New_Save() {
    const std::optional<Value> id = Value::TryParse(newPointIputFiled->text);
    if (id && id->IsInt()) {
        VavOzaTest::SaveCurrentLevel(id->AsInt());
    } else {
        LogError(fmt::format("\"{}\" is not a whole number", newPointIputFiled->text));
    }
}

void Test::Hide_Show() {
    const Ref<SceneObject> canvas = World::Get().Find("Test/Canvas");
    for (SceneObject* child : canvas->Children()) {
        // Each child flips from its own state, so a panel with some children hidden swaps them
        // rather than lining them up. The two named children are left as they are.
        if (child->Name() != "Canvas" && child->Name() != "HideShow") Flip(*child);
    }
}
