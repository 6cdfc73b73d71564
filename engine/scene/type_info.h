#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/value.h"

class ObjectIndex;
class SceneObject;
struct TypeInfo;

template <class T>
class Schema;

/// The name of a class without its namespaces.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;  // "... [T = Outer::Name]"
    name.remove_suffix(1);
    return name.substr(name.find_last_of(" :") + 1);
}

/// Something that has a schema: an entity of any kind, or a plain record.
class Instance {
public:
    template <class T>
        requires(!std::is_same_v<std::remove_const_t<T>, Instance>)
    Instance(T& target) : _target(const_cast<Root<T>*>(static_cast<const Root<T>*>(&target))) {}

    template <class T>
    T& As() const {
        return *static_cast<T*>(static_cast<Root<T>*>(_target));
    }

private:
    template <class T>
    using Root = std::conditional_t<std::is_base_of_v<Entity, T>, Entity, std::remove_const_t<T>>;

    void* _target;
};

/// Where a value is being read, for the sake of the object paths in it.
struct ReadContext {
    /// The object that paths start from. With none they are looked up in the running scene.
    SceneObject* self = nullptr;
    /// The scene being loaded, if it is not the running one.
    const ObjectIndex* scene = nullptr;
    /// A prefab is being checked on its own, so what it expects around it may be missing.
    bool standalone = false;

    /// See docs/content.md for paths. Throws ContentError if there is no such object, unless `standalone`.
    SceneObject* FindObject(std::string_view path) const;
};

/// One named value of a schema.
class FieldInfo {
public:
    virtual ~FieldInfo() = default;

    /// Throws ContentError for a value that does not fit.
    virtual void Read(Instance target, const Value& value, const ReadContext& context) const = 0;
    virtual Value Write(Instance source) const = 0;
    virtual void Copy(Instance target, Instance source) const = 0;

    /// Numbers, flags, vectors and colours are also 1 to 4 floats, which animation sets without allocating.
    virtual int ChannelCount() const = 0;
    virtual float Channel(Instance source, int channel) const = 0;
    virtual void SetChannel(Instance target, int channel, float value) const = 0;

    /// Content must give this field a value.
    FieldInfo& Required();

    std::string name;
    bool required = false;
    /// Shown to play scripts and tests, but not set by content.
    bool readOnly = false;
};

/// An operation or a field's setter with its arguments already read.
using BoundCall = std::function<void(Instance)>;

struct OperationInfo {
    std::string name;
    int parameterCount = 0;
    /// Reads the argument: null for no parameter, the value for one, a list for several. Throws ContentError.
    std::function<BoundCall(const Value& argument, const ReadContext& context)> bind;
};

/// Fields that are not known beforehand. Each is made when it is first looked up.
struct FieldFamily {
    std::string_view prefix;
    std::function<std::unique_ptr<FieldInfo>(const std::string& name)> make;
    mutable std::vector<std::unique_ptr<FieldInfo>> made;
};

/// What a class says about itself in its `Describe`.
struct TypeInfo {
    std::string_view name;
    std::vector<std::unique_ptr<FieldInfo>> fields;
    std::vector<FieldFamily> fieldFamilies;
    std::vector<OperationInfo> operations;
    int executionOrder = 0;
    /// The classes whose lists it took over, nearest first.
    std::vector<std::string_view> bases;

    /// The component hooks that this type has been seen not to override, one bit for each `Hook`.
    mutable uint32_t absentHooks = 0;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;
    FieldInfo& AddField(std::string_view fieldName, std::unique_ptr<FieldInfo> field);
    void AddOperation(OperationInfo operation);

    /// A call of the operation of that name, or an assignment to the field. Throws ContentError.
    BoundCall Bind(std::string_view member, const Value& argument, const ReadContext& context) const;

    /// Reads an object's members into the fields, and checks that the required ones are there. Throws ContentError.
    void Read(Instance target, const Value& members, const ReadContext& context) const;
    Value Write(Instance source) const;
};

/// The types that content names, in families: "Component" is one.
namespace TypeRegistry {

struct Entry {
    std::string_view family;
    std::string_view name;
    const TypeInfo& (*type)();
    std::unique_ptr<Entity> (*create)();
    /// Content has named it, or a type that extends it, or code has added it to an object.
    bool used = false;
};

bool Add(Entry entry);
/// Marks the entry as used, and the entries of the types that it extends. Throws ContentError for an unknown name.
const Entry& Use(std::string_view family, std::string_view name);
/// The same for a type that code adds, which need not be one that content names.
void MarkUsed(std::string_view family, std::string_view name);
/// Sorted by family and name.
std::vector<Entry>& Entries();

}  // namespace TypeRegistry
