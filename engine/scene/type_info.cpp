/*
 * Looks up, binds, reads and writes the fields and operations that a type lists, and keeps the
 * registry of types by family and name. Describing a type fills its TypeInfo through AddField and
 * AddOperation; content is then applied with Read or turned into a callable with Bind. The
 * registry is one sorted list, which Use and MarkUsed search, flagging the entry and its bases as
 * used.
 */
#include "engine/scene/type_info.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

// The first entry not below the pair, which is the insertion place as well as the search result. A
// caller that searches must still check for an exact match.
auto PlaceOf(std::string_view family, std::string_view name) {
    std::vector<TypeRegistry::Entry>& entries = TypeRegistry::Entries();
    return std::partition_point(entries.begin(), entries.end(), [&](const TypeRegistry::Entry& entry) {
        return std::pair(entry.family, entry.name) < std::pair(family, name);
    });
}

const FieldInfo* FindNamed(const std::vector<std::unique_ptr<FieldInfo>>& fields, std::string_view name) {
    for (const auto& field : fields) {
        if (field->name == name) return field.get();
    }
    return nullptr;
}

}  // namespace

FieldInfo& FieldInfo::Required() {
    required = true;
    return *this;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    if (const FieldInfo* field = FindNamed(fields, fieldName)) return field;
    // The first family whose prefix fits answers for the name. Its field is made on the first
    // request and kept, so later lookups return the same pointer.
    for (const FieldFamily& family : fieldFamilies) {
        if (!fieldName.starts_with(family.prefix)) continue;
        if (const FieldInfo* field = FindNamed(family.made, fieldName)) return field;
        FieldInfo& field = *family.made.emplace_back(family.make(std::string(fieldName)));
        field.name = fieldName;
        return &field;
    }
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
    for (const OperationInfo& operation : operations) {
        if (operation.name == operationName) return &operation;
    }
    return nullptr;
}

FieldInfo& TypeInfo::AddField(std::string_view fieldName, std::unique_ptr<FieldInfo> field) {
    // A class that lists a name again replaces the inherited field, and the new one moves to the
    // end of the order.
    std::erase_if(fields, [&](const auto& inherited) { return inherited->name == fieldName; });
    field->name = fieldName;
    return *fields.emplace_back(std::move(field));
}

void TypeInfo::AddOperation(OperationInfo operation) {
    std::erase_if(operations, [&](const OperationInfo& inherited) { return inherited.name == operation.name; });
    operations.push_back(std::move(operation));
}

BoundCall TypeInfo::Bind(std::string_view member, const Value& argument, const ReadContext& context) const {
    if (const OperationInfo* operation = FindOperation(member)) return operation->bind(argument, context);

    const FieldInfo* field = FindField(member);
    if (!field || field->readOnly) throw ContentError(fmt::format("{} has no operation \"{}\"", name, member));
    // The context is not kept for the later call, which reads with a default one. A field's value
    // is therefore converted at each call, while an operation's arguments are converted during
    // Bind.
    return [field, argument](Instance target) { field->Read(target, argument, {}); };
}

void TypeInfo::Read(Instance target, const Value& members, const ReadContext& context) const {
    for (const auto& [key, value] : members.AsObject()) {
        const FieldInfo* field = FindField(key);
        if (!field || field->readOnly) throw ContentError(fmt::format("unknown field \"{}\"", key));
        // Null leaves the field as it was, but a required field given null still fails below.
        if (value.IsNull()) continue;
        try {
            field->Read(target, value, context);
        } catch (const ContentError& error) {
            // Each level puts its key in front, so an error in y within x reads "x: y: ...".
            throw ContentError(fmt::format("{}: {}", key, error.what()));
        }
    }
    for (const auto& field : fields) {
        if (field->required && !context.standalone && members[field->name].IsNull()) {
            throw ContentError(fmt::format("{}: is required", field->name));
        }
    }
}

Value TypeInfo::Write(Instance source) const {
    Value::Members members;
    // Read-only fields are included, though Read refuses them. Fields made by a family are kept
    // apart and are not written.
    for (const auto& field : fields) members.emplace_back(field->name, field->Write(source));
    return members;
}

bool TypeRegistry::Add(Entry entry) {
    // Inserting shifts later entries, so references from Use hold only until the next Add.
    Entries().insert(PlaceOf(entry.family, entry.name), entry);
    return true;
}

namespace {

TypeRegistry::Entry* FindEntry(std::string_view family, std::string_view name) {
    const auto found = PlaceOf(family, name);
    if (found == TypeRegistry::Entries().end() || found->family != family || found->name != name) return nullptr;
    return &*found;
}

void MarkWithBases(TypeRegistry::Entry& entry) {
    entry.used = true;
    // One pass is enough, because Extends also runs the base's Describe on the same TypeInfo,
    // which adds the bases further up.
    for (std::string_view base : entry.type().bases) {
        if (TypeRegistry::Entry* found = FindEntry(entry.family, base)) found->used = true;
    }
}

}  // namespace

const TypeRegistry::Entry& TypeRegistry::Use(std::string_view family, std::string_view name) {
    Entry* found = FindEntry(family, name);
    if (!found) throw ContentError(fmt::format("unknown {} \"{}\"", family, name));
    MarkWithBases(*found);
    return *found;
}

void TypeRegistry::MarkUsed(std::string_view family, std::string_view name) {
    if (Entry* found = FindEntry(family, name)) MarkWithBases(*found);
}

std::vector<TypeRegistry::Entry>& TypeRegistry::Entries() {
    // Built on first use, since registrations run during static initialization, in no fixed order
    // between source files.
    static std::vector<Entry> entries;
    return entries;
}
