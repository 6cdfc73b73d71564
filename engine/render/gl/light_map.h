#pragma once

#include <array>
#include <optional>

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

    GLuint TextureName() const { return _surface->Name(); }
    const Affine& WorldToUv() const { return _worldToUv; }

private:
    void Fit(const Rect& bounds, glm::ivec2 pictureSize);
    void DrawShadows(const LightShape& light, const Affine& worldToClip);
    void DrawLight(const LightShape& light, const Affine& worldToClip);
    const Program& LightProgramFor(const LightShape& light);

    /// By the parts of the shader that the light needs.
    std::array<std::optional<Program>, 8> _lightPrograms;
    Program _shadowProgram;
    GeometryBuffer _shadows;
    /// One for each size of picture lately drawn.
    std::map<std::pair<int, int>, Surface> _surfaces;
    Surface* _surface = nullptr;
    Affine _worldToUv;
    float _texelSize = 1.0f;
};

}  // namespace gl
