#pragma once

#include <map>

#include "engine/render/gl/light_map.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/material.h"
#include "engine/render/view.h"

namespace gl {

/// Turns views into pixels. It is made, and the graphics context with it, when something is first drawn, and lasts
/// as long as the process.
class Device {
public:
    static Device& Get();

    void DrawToTexture(const View& view, const Texture& target);
    void DrawToWindow(const View& view, const DrawList& overlay);
    /// The picture is good until the next one is drawn.
    const Picture& DrawToPicture(const View& view, const DrawList& overlay, glm::ivec2 size);
    Picture Read(const Texture& texture);

    /// Ahead of its first use. An error in the shader is logged once, and nothing is drawn with it.
    void Compile(const Material& material) { ProgramFor(material); }

private:
    /// What a list is drawn with, besides its own batches.
    struct Pass {
        const View& view;
        const DrawList* list = nullptr;
        Affine worldToClip;
        glm::ivec2 size{1};
        /// The corner of the picture in the framebuffer, for clipping.
        glm::ivec2 origin{0};
        /// Batches that show it are left out, since a picture cannot be read while it is drawn.
        GLuint target = 0;
        /// Where a scene is drawn; none for masks and the overlay.
        Surface* surface = nullptr;
        bool writesMasks = false;
    };

    Device();

    void DrawFinished(const View& view, Surface& target, Surface& scratch);
    void DrawScene(const View& view, Surface& target);
    void DrawMasks(Pass pass);
    void DrawPost(const PostEffects& post, Surface& source, bool samePixels);
    void DrawVignette(const PostEffects& post);
    void DrawOverlay(const View& view, const DrawList& overlay, glm::ivec2 origin, glm::ivec2 size);
    void DrawBatches(std::span<const DrawList::Batch> batches, const Pass& pass);
    void DrawCoveringFirst(size_t first, size_t end, const Pass& pass);
    void DrawBatch(const DrawList::Batch& batch, const Pass& pass);
    bool SetUniforms(const Program& program, const Material& material, const DrawList::Batch& batch, const Pass& pass);
    static bool IsShrunk(const DrawList::Batch& batch, const Pass& pass);
    std::optional<Rect> LitOnceArea(const DrawList::Batch& batch, const Pass& pass) const;
    void DrawLitOnce(const DrawList::Batch& batch, const Pass& pass, const Rect& area);
    bool IsSoftAndFillsTheView(const DrawList::Batch& batch, const Pass& pass) const;
    void DrawSoftly(const DrawList::Batch& batch, const Pass& pass);
    const Program& ProgramFor(const Material& material);

    TextureCache _textures;
    LightMap _lightMap;
    GeometryBuffer _geometry;
    /// By source, so that materials which differ only in their values share one.
    std::map<std::string, Program, std::less<>> _litPrograms;
    std::map<std::string, Program, std::less<>> _unlitPrograms;
    std::optional<Program> _postInPlace;
    std::optional<Program> _postResampled;
    std::optional<Program> _vignette;
    std::optional<Program> _lighting;
    std::optional<Program> _softLayer;

    Surface _screenScene;
    Surface _textureScene;
    Surface _picture;
    Picture _read;
    Surface _copy;
    /// A batch that lies over itself many times, drawn unlit, to be lit once.
    Surface _layer;
    /// A soft lit layer, lit and drawn where the light map lies and as coarsely.
    Surface _soft;
    std::string_view _copyName;
    bool _isSoftware = false;
};

}  // namespace gl
