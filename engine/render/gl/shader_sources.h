#pragma once

#include <string_view>

/// The engine's own GLSL. What materials' shaders may use of it is listed in docs/rendering.md.
namespace gl::sources {

/// For every draw list.
extern const std::string_view kVertex;
/// Covers the rectangle `uArea` with four vertices that need no buffer.
extern const std::string_view kAreaVertex;

/// A material's fragment shader is kSurfacePrelude, its own Shade function, then kSurfaceMain.
extern const std::string_view kSurfacePrelude;
extern const std::string_view kPlainShade;
/// The plain shade, with Albedo's bias, for art that is white throughout: its vertices' colour is then left out.
extern const std::string_view kUntintedShade;
/// The plain shade for triangles with no texture, which would read white: their vertices' colour alone.
extern const std::string_view kFlatShade;
extern const std::string_view kSurfaceMain;

/// Lights a layer that was drawn unlit, reading it pixel for pixel.
extern const std::string_view kLighting;
/// Shows a layer that was drawn where the light map lies.
extern const std::string_view kSoftLayer;
extern const std::string_view kLight;
extern const std::string_view kShadow;
extern const std::string_view kPost;
/// The post-processing shader's vignette alone, blended over the picture in bands of triangles that leave out its
/// middle: `kVignetteVertices` for each band.
extern const std::string_view kVignetteVertex;
extern const std::string_view kVignette;
constexpr int kVignetteSides = 32;
constexpr int kVignetteVertices = 6 * kVignetteSides;

}  // namespace gl::sources
