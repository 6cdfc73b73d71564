#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/shader_values.h"
#include "engine/scene/content.h"

enum class BlendMode { Alpha, Additive, Multiply };

/// How triangles are coloured: content/shaders/<name>.json, held as an Asset<Material>. See docs/rendering.md.
class Material {
public:
    /// Throws ContentError.
    static std::shared_ptr<Material> Load(const std::string& name);
    /// Every material of the content. One that cannot be read is logged, and left out.
    static std::vector<Asset<Material>> LoadAll();

    // The texture times the colour.
    static const Material& Lit();
    static const Material& Unlit();

    /// What a uniform of that name gets, for a renderer with the values `own`. Nothing if nobody has set it.
    const ShaderValues::Entry* Resolve(std::string_view name, const ShaderValues* own) const;

    std::string shaderPath = "the plain shader";
    /// Defines `vec4 Shade()`. Empty for the plain shader.
    std::string shaderSource;
    BlendMode blend = BlendMode::Alpha;
    bool lit = false;
    /// The tag of the RenderPass that draws it, if there is such a pass.
    std::string pass;
    /// How far from its own pixels the shader reads the pass's copy of the picture, as a share of the picture's width
    /// and height. With none, it may read anywhere.
    std::optional<Vec2> reach;
    /// Shown by every renderer that uses the material. Game code may change them, and they outlive scene loads.
    mutable ShaderValues values;
};
