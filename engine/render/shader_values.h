#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/codec.h"

/// Values for shaders' uniforms, by name. A uniform takes its value from the renderer, else from the material, else
/// from the globals, else it is zero. Every number is kept as a vector, of which a uniform reads as much as it needs.
class ShaderValues {
public:
    struct Entry {
        std::string name;
        Vec4 vector{0.0f};
        std::vector<Vec4> array;
        TextureRef texture;
        /// Keeps `texture` alive.
        std::shared_ptr<const Texture> owned;
    };

    /// Seen by every shader. They outlive scene loads.
    static ShaderValues& Globals();

    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value, 0.0f, 0.0f, 0.0f)); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetVector(std::string_view name, Vec2 value) { SetVector(name, Vec4(value, 0.0f, 0.0f)); }
    void SetVector(std::string_view name, Vec4 value) { Edit(name).vector = value; }
    void SetColor(std::string_view name, Color value) { SetVector(name, value); }
    void SetVectorArray(std::string_view name, std::span<const Vec4> values);
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);

    // Zero for a name that has no value.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const { return GetVector(name); }

    const Entry* Find(std::string_view name) const;
    std::span<const Entry> Entries() const { return _entries; }
    bool IsEmpty() const { return _entries.empty(); }

private:
    friend struct Codec<ShaderValues>;

    Entry& Edit(std::string_view name);

    std::vector<Entry> _entries;
};

/// An object whose members are numbers, flags, lists of up to four numbers, colours, {"sprite": name} for a sprite
/// that has a page of its own, or {"renderTexture": name}.
template <>
struct Codec<ShaderValues> {
    static void Read(ShaderValues& out, const Value& value, const ReadContext& context);
    static Value Write(const ShaderValues& values);
};
