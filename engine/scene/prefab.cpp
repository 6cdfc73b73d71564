/*
 * Expands the JSON of scenes and prefabs into a tree of descriptions. An Expander goes from file
 * to object to copies, first bringing in the prefab or include that an object names and then
 * laying the object's own keys on top, so the outermost file has the last word. Values are
 * substituted with the parameters of the file they are written in. The stack of open files serves
 * the check for cycles, the trail in each description and the error messages.
 */
#include "engine/scene/prefab.h"

#include "engine/scene/expression.h"
#include "engine/scene/files.h"

namespace {

using Descriptions = std::vector<ObjectDescription>;

constexpr int kMostCopies = 1000;
// Counts objects over the whole expansion, nested files included, since copies inside copies
// multiply: three levels of 1000 would each pass the limit above.
constexpr int kMostObjects = 200'000;

/// Objects are merged member by member. Null changes nothing, so that a parameter left out keeps the default.
void Merge(Value& target, const Value& changes) {
    if (target.IsObject() && changes.IsObject()) {
        for (const auto& [key, change] : changes.AsObject()) Merge(target.Edit(key), change);
    } else if (!changes.IsNull()) {
        // Lists and plain values are replaced whole, not joined: [1, 2] changed by [3] is [3].
        target = changes;
    }
}

void MergeComponents(Value::Members& components, const Value& changes) {
    for (const auto& [key, fields] : changes.AsObject()) {
        const auto found =
            std::find_if(components.begin(), components.end(), [&](auto& one) { return one.first == key; });
        // A value that is not truthy takes the component away, which lets a scene drop one that
        // its prefab has. If there is none, nothing happens.
        if (!IsTruthy(fields)) {
            if (found != components.end()) components.erase(found);
        } else if (found != components.end()) {
            Merge(found->second, fields);
        } else {
            components.emplace_back(key, fields == true ? Value::Members() : fields);
        }
    }
}

// Follows "Body/Arm" one name at a time, taking the first child that matches. The error quotes
// only the part of the path that was still to be found.
ObjectDescription& Descendant(std::span<ObjectDescription> children, std::string_view path) {
    const size_t slash = path.find('/');
    for (ObjectDescription& child : children) {
        if (child.name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child : Descendant(child.children, path.substr(slash + 1));
    }
    throw ContentError(fmt::format("overrides: it has no child \"{}\"", path));
}

/// Turns the JSON of a scene or prefab into descriptions.
class Expander {
public:
    /// A file that holds one object may declare "params", whose defaults `arguments` replace.
    void ExpandFile(const std::string& file, const Value& arguments, Descriptions& out) {
        // Holds only the files still being expanded, so using one prefab twice side by side is
        // allowed, while reaching a file from within itself is not.
        if (std::find(_files.begin(), _files.end(), file) != _files.end()) {
            throw ContentError(fmt::format("{} includes itself", file));
        }
        Content& content = Content::Get();
        // Only the parsed JSON is cached. The expansion depends on the arguments and is done again
        // for each use.
        ExpandJson(*content.Cached<Value>(file, [&] { return std::make_shared<Value>(content.ReadJson(file)); }), file,
                   arguments, out);
    }

    void ExpandJson(const Value& json, const std::string& file, const Value& arguments, Descriptions& out) {
        _files.push_back(file);
        try {
            ExpandAny(json, Parameters(json["params"], arguments), out);
        } catch (const ContentError& error) {
            detail::RethrowAt(error, file);
        }
        _files.pop_back();
    }

private:
    /// A default may be worked out from the parameters before it.
    static Value Parameters(const Value& declared, const Value& arguments) {
        Value parameters = Value::Members();
        if (!arguments.IsNull()) {
            for (const auto& [name, argument] : arguments.AsObject()) {
                if (!declared.Find(name)) throw ContentError(fmt::format("has no parameter \"{}\"", name));
            }
        }
        if (declared.IsNull()) return parameters;
        for (const auto& [name, fallback] : declared.AsObject()) {
            // A null argument counts as left out. Arguments were already substituted with the
            // caller's parameters, so only the defaults are worked out here.
            Value value = arguments[name].IsNull() ? Substitute(fallback, parameters) : arguments[name];
            parameters.Edit(name) = std::move(value);
        }
        return parameters;
    }

    void ExpandAny(const Value& json, const Value& parameters, Descriptions& out) {
        if (json.IsList()) {
            for (const Value& item : json.AsList()) ExpandAny(item, parameters, out);
            return;
        }
        try {
            ExpandCopies(json, parameters, out);
        } catch (const ContentError& error) {
            // The name is quoted as written, before substitution. An error in an unnamed object
            // goes on unchanged to the next level.
            if (!json["name"].IsString()) throw;
            detail::RethrowAt(error, json["name"].AsString());
        }
    }

    void ExpandCopies(const Value& json, const Value& parameters, Descriptions& out) {
        if (!json.Find("each")) {
            ExpandObject(json, parameters, out);
            return;
        }
        const Value each = Substitute(json["each"], parameters);
        const float count = each.IsList() ? static_cast<float>(each.AsList().size()) : each.AsFloat();
        if (count > kMostCopies) throw ContentError("each: too many copies");
        // The small margin forgives rounding in a computed count: 2.99995 makes three copies,
        // while 2.5 makes two. Zero or less makes none.
        for (int index = 0; static_cast<float>(index + 1) <= count + 1e-4f; ++index) {
            // Each copy has its own parameters, so "index" and "item" do not leak to the objects
            // after it. A prefab's file sees them only if "with" passes them on.
            Value inner = parameters;
            inner.Edit("index") = index;
            inner.Edit("item") = each.IsList() ? each.AsList()[index] : Value(index);
            ExpandObject(json, inner, out);
        }
    }

    void ExpandObject(const Value& json, const Value& parameters, Descriptions& out) {
        // Tested for each copy, so a condition on "index" can leave out some of them. What is left
        // out does not count towards the limit.
        if (json.Find("if") && !IsTruthy(Substitute(json["if"], parameters))) return;
        if (++_objectCount > kMostObjects) throw ContentError("too many objects");

        const size_t first = out.size();
        const Value arguments = Substitute(json["with"], parameters);
        if (json.Find("prefab")) {
            ExpandFile(fmt::format("prefabs/{}.json", Substitute(json["prefab"], parameters).AsString()), arguments,
                       out);
        } else if (json.Find("include")) {
            Include(Substitute(json["include"], parameters).AsString(), arguments, out);
        } else {
            out.emplace_back();
        }

        // Remembered by index and turned into a span only now, because the expansion above may
        // have moved the vector. Apply adds to the objects' children, never to `out`.
        const std::span<ObjectDescription> made(out.begin() + static_cast<ptrdiff_t>(first), out.end());
        // With a single object, "overrides" names its children and is handled inside Apply.
        if (made.size() == 1) {
            Apply(json, parameters, made.front());
            return;
        }
        // A list stands where children would: overrides name its objects, and the other keys go to them all.
        Value forAll = json;
        forAll.Erase("overrides");
        for (ObjectDescription& object : made) Apply(forAll, parameters, object);
        if (json.Find("overrides")) Override(json["overrides"], parameters, made);
    }

    void Override(const Value& overrides, const Value& parameters, std::span<ObjectDescription> objects) {
        for (const auto& [path, changes] : overrides.AsObject()) Apply(changes, parameters, Descendant(objects, path));
    }

    /// "folder/*" stands for the files directly in that folder, in the order of their names.
    void Include(const std::string& path, const Value& arguments, Descriptions& out) {
        if (!path.ends_with("/*")) {
            ExpandFile(path + ".json", arguments, out);
            return;
        }
        const std::string folder = path.substr(0, path.size() - 1);
        for (const std::string& name : ListFiles(Content::Get().Folder() + "/" + folder, ".json")) {
            if (name.find('/') == std::string::npos) ExpandFile(folder + name + ".json", arguments, out);
        }
    }

    void Apply(const Value& json, const Value& parameters, ObjectDescription& object) {
        // Puts the current file in front, giving "scenes/hall.json < prefabs/door.json". The test
        // keeps a file from being added twice when it changes the same object again.
        if (!object.file.starts_with(_files.back())) {
            object.file = object.file.empty() ? _files.back() : fmt::format("{} < {}", _files.back(), object.file);
        }
        for (const auto& [key, value] : json.AsObject()) {
            if (key == "name") {
                object.name = Substitute(value, parameters).AsString();
            } else if (key == "components") {
                MergeComponents(object.components, Substitute(value, parameters));
            } else if (key == "children") {
                // Added after the children that a prefab brought, which stay.
                ExpandAny(value, parameters, object.children);
            } else if (key == "overrides") {
                // Keys are taken in the order they come, so this reaches children from a prefab or
                // from a "children" key before it, but not from one after it.
                Override(value, parameters, object.children);
            } else if (!IsDirective(key)) {
                Merge(object.fields.Edit(key), Substitute(value, parameters));
            }
        }
    }

    static bool IsDirective(std::string_view key) {
        return key == "prefab" || key == "include" || key == "with" || key == "params" || key == "each" || key == "if";
    }

    std::vector<std::string> _files;
    int _objectCount = 0;
};

std::shared_ptr<Prefab> LoadFile(const std::string& file) {
    auto prefab = std::make_shared<Prefab>();
    Expander().ExpandFile(file, {}, prefab->objects);
    return prefab;
}

}  // namespace

std::shared_ptr<Prefab> Prefab::Load(const std::string& name) { return LoadFile(fmt::format("prefabs/{}.json", name)); }

std::shared_ptr<const Prefab> Prefab::LoadScene(std::string_view name) {
    const std::string file = fmt::format("scenes/{}.json", name);
    return Content::Get().Cached<Prefab>(file, [&] { return LoadFile(file); });
}

// `file` is not read here. It names the source in errors and in the objects' trails, and counts as
// open in the check for cycles.
Prefab Prefab::FromJson(const Value& objects, const std::string& file) {
    Prefab prefab;
    Expander().ExpandJson(objects, file, {}, prefab.objects);
    return prefab;
}
