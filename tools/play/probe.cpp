/*
 * Finds a value in the game by a script's name for it, and can write some of them. The constructor
 * only splits the text and checks its form; objects, keys and fields are looked up when Read or
 * Apply runs, since they may come and go. Read picks a global, a store or an object and then
 * follows the dotted steps through lists and objects. Where a step fails, the message lists what
 * could have been named instead.
 */
#include "tools/play/probe.h"

#include <fmt/format.h>

#include "engine/platform/cursor.h"
#include "engine/storage/storage.h"
#include "tools/play/playthrough.h"
#include "tools/play/words.h"

namespace {

using Names = std::vector<std::string>;

constexpr size_t kMostNamesListed = 12;

// The constructor checks names against this table, which lets Read use at() without a test. A new
// entry also belongs in the constructor's message.
const std::map<std::string_view, Value (*)(const Playthrough&)> kGlobals = {
    {"scene", [](const Playthrough&) { return Value(World::Get().SceneName()); }},
    {"time", [](const Playthrough&) { return Value(Time::RealNow()); }},
    {"timeScale", [](const Playthrough&) { return Value(Time::Scale()); }},
    {"quit", [](const Playthrough& playthrough) { return Value(playthrough.HasQuit()); }},
    {"errors", [](const Playthrough& playthrough) { return ToValue(playthrough.Errors()); }},
    {"cursor", [](const Playthrough&) { return Value(Cursor::IsVisible()); }},
};

/// A script sees an object as a player does: in the world, where content places it relative to its parent.
Value DescribeObject(SceneObject& object) {
    Value fields = TypeOf<SceneObject>().Write(object);
    // These edits come after Write, so that they replace any fields it wrote under the same names.
    fields.Edit("localPosition") = ToValue(object.LocalPosition3());
    fields.Edit("position") = ToValue(object.Position3());
    fields.Edit("rotation") = object.Rotation();
    fields.Edit("activeSelf") = object.IsActiveSelf();
    fields.Edit("active") = object.IsActive();
    return fields;
}

// Null means that the subject is an object. An object called just "save" or "pref" therefore
// cannot be reached by that name.
KeyValueStore* StoreNamed(std::string_view name) {
    if (name == "save") return &SaveStore();
    return name == "pref" ? &Preferences() : nullptr;
}

/// Takes the text up to the next dot off the front.
std::string_view TakeStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find('.'));
    // One more than the step removes the dot as well; the minimum covers the last step, which has
    // none. "a.b" leaves "b", and "b" leaves nothing.
    path.remove_prefix(std::min(path.size(), step.size() + 1));
    return step;
}

Names MemberNames(const Value& object) {
    Names names;
    for (const auto& [name, member] : object.AsObject()) names.push_back(name);
    return names;
}

Value ItemOf(const Value& list, std::string_view step) {
    if (step == "count") return static_cast<int>(list.AsList().size());
    size_t index = std::string_view::npos;
    // The name that does not match gives npos, so the minimum picks the other: "y" is 1 and "b" is
    // 2. The length test keeps "xy" from matching as a substring.
    if (step.size() == 1) index = std::min(std::string_view("xyzw").find(step), std::string_view("rgba").find(step));
    if (const auto number = Value::TryParse(step); number && number->IsInt()) index = number->AsInt();
    // Also stops steps that were not understood, still at npos, and negative numbers, which turn
    // into huge indices.
    if (index >= list.AsList().size()) throw CheckFailed(fmt::format("{} has no \"{}\"", list.Dump(), step));
    return list.AsList()[index];
}

Value Descend(Value value, std::string_view path) {
    while (!path.empty()) {
        const std::string_view step = TakeStep(path);
        if (value.IsList()) {
            value = ItemOf(value, step);
        } else if (value.Find(step)) {
            // The member lies inside value, so it is copied out before the assignment replaces its
            // owner.
            value = Value(value[step]);
        } else if (value.IsObject()) {
            throw CheckFailed(fmt::format("there is no \"{}\", only {}", step, fmt::join(MemberNames(value), ", ")));
        } else {
            throw CheckFailed(fmt::format("{} has no \"{}\"", value.Dump(), step));
        }
    }
    return value;
}

void CollectPaths(const SceneObject& object, std::string_view name, Names& paths) {
    // The limit shortens the list, not the walk.
    if (object.Name() == name && paths.size() < kMostNamesListed) paths.push_back(object.Path());
    for (const SceneObject* child : object.Children()) CollectPaths(*child, name, paths);
}

[[noreturn]] void ThrowNoObject(std::string_view path) {
    Names namesakes;
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    for (const SceneObject* root : World::Get().Roots()) CollectPaths(*root, name, namesakes);
    if (namesakes.empty()) throw CheckFailed(fmt::format("no object is named \"{}\"", name));
    throw CheckFailed(fmt::format("\"{}\" does not name one object; there is {}", path, fmt::join(namesakes, ", ")));
}

// Lists both kinds of name that ReadMember accepts after the colon: components first, then the
// object's own fields.
[[noreturn]] void ThrowNoMember(SceneObject& object, std::string_view name) {
    Names names;
    for (const auto& component : object.Components()) names.emplace_back(component->Type().name);
    for (std::string& field : MemberNames(DescribeObject(object))) names.push_back(std::move(field));
    throw CheckFailed(fmt::format("{} has no \"{}\", only {}", object.Path(), name, fmt::join(names, ", ")));
}

}  // namespace

std::string Show(const Value& value) { return value.IsString() ? value.AsString() : value.Dump(); }

Probe::Probe(std::string text) : _text(std::move(text)) {
    // Only the first colon splits: "save:a:b" has the key "a:b".
    const size_t colon = _text.find(':');
    if (colon != std::string::npos) {
        _subject = _text.substr(0, colon);
        _member = _text.substr(colon + 1);
    }
    std::string_view steps = _text;
    // Without a colon, only the first step must be known, so "errors.count" passes and its rest is
    // tried on reading. With one, neither side may be empty.
    if (colon == std::string::npos ? !kGlobals.contains(TakeStep(steps)) : _subject.empty() || _member.empty()) {
        throw BadScript(
            fmt::format("\"{}\" is no value: expected scene, time, timeScale, quit, errors, cursor, save:KEY, "
                        "pref:KEY or OBJECT:MEMBER",
                        _text));
    }
}

Value Probe::Read(const Playthrough& playthrough) {
    // An empty subject can only mean a global, as the constructor rejects a colon with nothing
    // before it.
    if (_subject.empty()) {
        std::string_view steps = _text;
        const Value global = kGlobals.at(TakeStep(steps))(playthrough);
        return Descend(global, steps);
    }
    const KeyValueStore* store = StoreNamed(_subject);
    if (!store) return ReadMember();
    // A stored key may itself contain dots, so "a.b" is first tried whole, and only then as member
    // "b" of key "a".
    if (store->Has(_member)) return *store->Find(_member);

    std::string_view steps = _member;
    const std::string key(TakeStep(steps));
    if (!store->Has(key)) throw CheckFailed(fmt::format("nothing is stored under \"{}\"", _member));
    return Descend(*store->Find(key), steps);
}

void Probe::Apply(const Value& argument) {
    if (_text == "timeScale") {
        Time::SetScale(argument.AsFloat());
    } else if (_subject.empty()) {
        throw CheckFailed(_text + " can only be read");
    } else if (KeyValueStore* store = StoreNamed(_subject)) {
        // Takes the whole text as the key; unlike Read, it does not go into a stored value by
        // dots.
        store->Set(_member, argument);
    } else if (_member == "position") {
        // Position is handled apart because scripts give it in the world. Starting from the
        // present one keeps whatever the codec leaves untouched.
        Vec3 position = Object().Position3();
        Codec<Vec3>::Read(position, argument, {});
        Object().SetPosition3(position);
    } else {
        const SceneObject::Member member = Object().FindMember(_member);
        // Bind makes a callable from the member and the argument, which is run at once on the
        // member's owner.
        member.type->Bind(member.name, argument, {.self = &Object()})(*member.owner);
    }
}

// Looks the path up only while the reference is empty, so a probe stays with the object it found
// even if that is renamed.
SceneObject& Probe::Object() {
    if (!_object) _object = World::Get().Find(_subject);
    if (!_object) ThrowNoObject(_subject);
    return *_object;
}

// A component wins over a field of the object with the same name. For "Component.field.x", head is
// "Component", path is "field.x" and rest is "x".
Value Probe::ReadMember() {
    std::string_view path = _member;
    const std::string_view head = TakeStep(path);
    if (const Component* component = Object().FindComponent(head)) {
        std::string_view rest = path;
        const FieldInfo* field = component->Type().FindField(TakeStep(rest));
        // A known field is written out alone. Otherwise the whole component is, which serves a
        // bare component name and lets Descend list the members when a field is wrong.
        return field ? Descend(field->Write(*component), rest) : Descend(component->Type().Write(*component), path);
    }
    const Value fields = DescribeObject(Object());
    if (!fields.Find(head)) ThrowNoMember(Object(), head);
    // Starts again from the full member text, since head is itself a step into these fields.
    return Descend(fields, _member);
}
