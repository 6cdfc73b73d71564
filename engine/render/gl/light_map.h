#pragma once

#include <array>
#include <optional>
#include <tuple>

#include "engine/render/gl/geometry_buffer.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/surface.h"
#include "engine/render/view.h"

namespace gl {

/// The light that falls on each spot of a view, which lit materials multiply by. Light is smooth, so the map is far
/// coarser than the picture; its texels keep their places in the world, so that edges do not crawl as the view moves.
class LightMap {
public:
    LightMap();

    /// Leaves the map as what is being drawn into.
    void Draw(const View& view, glm::ivec2 pictureSize);

    /// 0 until a map is drawn.
    GLuint TextureName() const { return _surface ? _surface->Name() : 0; }
    glm::ivec2 Size() const { return _surface->Size(); }
    const Affine& WorldToUv() const { return _worldToUv; }
    /// For drawing into a picture of the map's size that lies where the map does.
    Affine WorldToClip() const { return Affine::From(Vec2(-1.0f), 0.0f, Vec2(2.0f)) * _worldToUv; }
    /// A texel's side, in world units.
    float TexelSize() const { return _texelSize; }

private:
    void Fit(const Rect& bounds, glm::ivec2 pictureSize);
    void DrawShadows(const LightShape& light, const Affine& worldToClip);
    void DrawLight(const LightShape& light, const Affine& worldToClip);
    const Program& LightProgramFor(const LightShape& light);

    /// By the form of the falloff's power, whether it is a cone, and the corners of its outline.
    std::map<std::tuple<std::string_view, bool, int>, Program> _lightPrograms;
    Program _shadowProgram;
    GeometryBuffer _shadows;
    /// One for each size of picture lately drawn.
    std::map<std::pair<int, int>, Surface> _surfaces;
    Surface* _surface = nullptr;
    Affine _worldToUv;
    float _texelSize = 1.0f;
};

}  // namespace gl
