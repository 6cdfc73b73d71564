/*
 * Reads materials from the content folder and finds the values that their uniforms get. Load
 * parses the JSON into a MaterialFile, then fills a Material and reads its shader's text; LoadAll
 * does so for the whole folder, which the content check uses to compile each one. Resolve works on
 * a finished material.
 */
#include "engine/render/material.h"

#include "engine/render/gl/device.h"
#include "engine/scene/content.h"
#include "engine/scene/files.h"
#include "engine/scene/log.h"

namespace {

// The file names a shader, where Material holds its path and text, so Load reads into this first
// and copies across.
struct MaterialFile {
    static void Describe(Schema<MaterialFile>& schema) {
        schema.Field("shader", &MaterialFile::shader);
        schema.Field("blend", &MaterialFile::blend);
        schema.Field("lit", &MaterialFile::lit);
        schema.Field("pass", &MaterialFile::pass);
        schema.Field("reach", &MaterialFile::reach);
        schema.Field("values", &MaterialFile::values);
    }

    std::string shader;
    BlendMode blend = BlendMode::Alpha;
    bool lit = false;
    std::string pass;
    std::optional<Vec2> reach;
    ShaderValues values;
};

void CheckMaterials() {
    for (const auto& material : Material::LoadAll()) gl::Device::Get().Compile(*material);
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckMaterials);

std::shared_ptr<Material> Material::Load(const std::string& name) {
    const std::string path = "shaders/" + name + ".json";
    const Value json = Content::Get().ReadJson(path);
    try {
        const auto file = FromValue<MaterialFile>(json);
        auto material = std::make_shared<Material>();
        material->blend = file.blend;
        material->lit = file.lit;
        material->pass = file.pass;
        material->reach = file.reach;
        material->values = file.values;
        // With no shader named, the path and the empty source keep their defaults, which mean the
        // plain shader.
        if (!file.shader.empty()) {
            material->shaderPath = "shaders/" + file.shader + ".glsl";
            material->shaderSource = Content::Get().ReadText(material->shaderPath);
        }
        // A missing shader text is caught below as well, and is then reported against the
        // material's JSON.
        return material;
    } catch (const ContentError& error) {
        detail::RethrowAt(error, path);
    }
}

std::vector<Asset<Material>> Material::LoadAll() {
    std::vector<Asset<Material>> materials;
    for (const std::string& name : ListFiles(Content::Get().Folder() + "/shaders", ".json")) {
        // Caught for each material, so one bad file does not hide the errors in the rest.
        try {
            materials.push_back(Asset<Material>::Load(name));
        } catch (const ContentError& error) {
            Log::Error("{}", error.what());
        }
    }
    return materials;
}

const Material& Material::Lit() {
    // One object for all callers. Its values are mutable, so setting one here shows in every
    // renderer that uses this material.
    static const Material material{.lit = true};
    return material;
}

const Material& Material::Unlit() {
    static const Material material;
    return material;
}

// The nearest setting wins: the renderer's own, then the material's, then the global one. `own`
// may be null.
const ShaderValues::Entry* Material::Resolve(std::string_view name, const ShaderValues* own) const {
    const ShaderValues::Entry* entry = own ? own->Find(name) : nullptr;
    if (!entry) entry = values.Find(name);
    return entry ? entry : ShaderValues::Globals().Find(name);
}
