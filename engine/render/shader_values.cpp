/*
 * Stores shader values in a flat list of named entries and reads them from content. Setters go
 * through Edit, which finds or adds the entry, and getters go through Find, so a missing name
 * reads as zero and is not added. Reading merges into what is there: names that the content leaves
 * out keep their values.
 */
#include "engine/render/shader_values.h"

#include "engine/assets/sprite.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"

namespace {

Vec4 ReadVector(const Value& value) {
    if (value.IsString()) return FromValue<Color>(value);
    if (value.IsBool()) return {value.AsBool() ? 1.0f : 0.0f, 0.0f, 0.0f, 0.0f};
    if (!value.IsList()) return {value.AsFloat(), 0.0f, 0.0f, 0.0f};

    const Value::List& parts = value.AsList();
    // The loop below would write past the vector's end with a fifth number. Shorter lists leave
    // zeros: [1, 2] becomes (1, 2, 0, 0).
    if (parts.size() > 4) throw ContentError("has more than four numbers");
    Vec4 vector(0.0f);
    for (int i = 0; i < std::ssize(parts); ++i) vector[i] = parts[i].AsFloat();
    return vector;
}

}  // namespace

ShaderValues& ShaderValues::Globals() { return RenderSystem::Get().GlobalValues(); }

void ShaderValues::SetVectorArray(std::string_view name, std::span<const Vec4> values) {
    Edit(name).array.assign(values.begin(), values.end());
}

void ShaderValues::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
    Entry& entry = Edit(name);
    // The plain pointer must be taken first, since the move leaves `texture` null.
    entry.texture = texture.get();
    entry.owned = std::move(texture);
}

Vec4 ShaderValues::GetVector(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->vector : Vec4(0.0f);
}

// The pointer holds until Edit adds a name, which may move the entries.
const ShaderValues::Entry* ShaderValues::Find(std::string_view name) const {
    const auto found = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.name == name; });
    return found == _entries.end() ? nullptr : &*found;
}

ShaderValues::Entry& ShaderValues::Edit(std::string_view name) {
    // Find gives a const entry, so its index is used to reach the same one for writing.
    if (const Entry* entry = Find(name)) return _entries[entry - _entries.data()];
    return _entries.emplace_back(std::string(name));
}

void Codec<ShaderValues>::Read(ShaderValues& out, const Value& value, const ReadContext&) {
    for (const auto& [name, member] : value.AsObject()) {
        try {
            if (const Value* sprite = member.Find("sprite")) {
                out.Edit(name).texture = Sprite::Named(sprite->AsString()).page;
            } else if (const Value* texture = member.Find("renderTexture")) {
                out.SetTexture(name, RenderTexture::Named(texture->AsString()));
            } else {
                out.SetVector(name, ReadVector(member));
            }
        } catch (const ContentError& error) {
            detail::RethrowAt(error, name);
        }
    }
}

Value Codec<ShaderValues>::Write(const ShaderValues& values) {
    Value::Members members;
    for (const ShaderValues::Entry& entry : values.Entries()) members.emplace_back(entry.name, ToValue(entry.vector));
    return members;
}
