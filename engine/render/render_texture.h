#pragma once

#include <memory>
#include <string_view>

#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "engine/scene/codec.h"

/// A texture that a camera draws into.
class RenderTexture : public Texture {
public:
    /// One of those listed in content/data/render_textures.json, shared by all who name it. Throws ContentError.
    static std::shared_ptr<RenderTexture> Named(std::string_view name);

    RenderTexture(int width, int height) : Texture(width, height) {}

    /// What was last drawn. It waits for the graphics device.
    Picture ReadPixels() const;
};

template <>
struct Codec<std::shared_ptr<RenderTexture>> {
    static void Read(std::shared_ptr<RenderTexture>& out, const Value& value, const ReadContext& context);
    static Value Write(const std::shared_ptr<RenderTexture>& texture);
};
