/*
 * Finds render textures by name through the content cache, reads their pixels back through the
 * device, and lets content refer to one by its name.
 */
#include "engine/render/render_texture.h"

#include "engine/render/gl/device.h"
#include "engine/scene/content.h"

std::shared_ptr<RenderTexture> RenderTexture::Named(std::string_view name) {
    const auto make = [&] {
        // The list is read only when `make` runs, and an unlisted name throws before any texture
        // is made.
        constexpr std::string_view kFile = "data/render_textures.json";
        const Value sizes = Content::Get().ReadJson(kFile);
        if (!sizes.Find(name)) throw ContentError(fmt::format("{} has no render texture \"{}\"", kFile, name));
        // Fractions are cut off: 256.5 becomes 256.
        const glm::ivec2 size(FromValue<Vec2>(sizes[name]));
        return std::make_shared<RenderTexture>(size.x, size.y);
    };
    // The cache holds it as const, but a camera has to draw into it.
    return std::const_pointer_cast<RenderTexture>(Content::Get().Cached<RenderTexture>(name, make));
}

Picture RenderTexture::ReadPixels() const { return gl::Device::Get().Read(*this); }

void Codec<std::shared_ptr<RenderTexture>>::Read(std::shared_ptr<RenderTexture>& out, const Value& value,
                                                 const ReadContext&) {
    out = value.IsNull() ? nullptr : RenderTexture::Named(value.AsString());
}

Value Codec<std::shared_ptr<RenderTexture>>::Write(const std::shared_ptr<RenderTexture>& texture) {
    return texture ? ToValue(Vec2(texture->Width(), texture->Height())) : Value();
}
