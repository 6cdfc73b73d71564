#include "engine/render/gl/light_map.h"

#include "engine/render/gl/shader_sources.h"

namespace gl {
namespace {

constexpr int kMaxRows = 216;
constexpr size_t kMaxSurfaces = 4;
/// Texels to spare, for snapping the map to the world and for filtering at its edges.
constexpr int kMargin = 2;

/// The falloff raised to its power, as the light needs it: the most common powers have cheaper forms than a pow in
/// every texel.
std::string_view PowerOf(float power) {
    if (power == 1.0f) return {};
    if (power == 1.5f) return "#define POWER(s) ((s) * sqrt(s))\n";
    if (power == 2.0f) return "#define POWER(s) ((s) * (s))\n";
    return "#define POWER(s) pow(max(s, 1e-9), uFalloffPower)\n";
}

}  // namespace

LightMap::LightMap() : _shadowProgram("the shadow shader", sources::kVertex, sources::kShadow) {}

void LightMap::Draw(const View& view, glm::ivec2 pictureSize) {
    const Lighting& lighting = view.lighting;
    Fit(view.bounds, pictureSize);
    _surface->DrawInto();
    const Vec3 ambient = lighting.ambient * 0.5f;
    glClearColor(ambient.r, ambient.g, ambient.b, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    const Affine worldToClip = WorldToClip();
    _shadows.Upload(lighting.shadows);
    glEnable(GL_BLEND);
    for (const LightShape& light : lighting.lights) {
        if (light.shadowIndexCount > 0) DrawShadows(light, worldToClip);
        DrawLight(light, worldToClip);
    }
}

void LightMap::Fit(const Rect& bounds, glm::ivec2 pictureSize) {
    const int rows = std::min(pictureSize.y, kMaxRows);
    const glm::ivec2 inner(std::max(pictureSize.x * rows / pictureSize.y, 1), rows);
    const glm::ivec2 size = inner + kMargin;
    if (_surfaces.size() > kMaxSurfaces) _surfaces.clear();
    _surface = &_surfaces[{size.x, size.y}];
    _surface->Allocate(size);

    // Rounded up, because far from the origin the size of the bounds wavers as they move, and the grid must not.
    constexpr float kSteps = 64.0f;
    const Vec2 needed = bounds.Size() / Vec2(inner);
    _texelSize = std::exp2(std::ceil(std::log2(std::max(needed.x, needed.y)) * kSteps) / kSteps);
    const Vec2 origin = glm::floor(bounds.min / _texelSize - 0.5f) * _texelSize;
    const Vec2 scale = 1.0f / (Vec2(size) * _texelSize);
    _worldToUv = Affine::From(-origin * scale, 0.0f, scale);
}

// A light's shadows gather in the map's alpha. The light is then drawn through them, and wipes them as it goes.
void LightMap::DrawShadows(const LightShape& light, const Affine& worldToClip) {
    _shadowProgram.Use();
    _shadowProgram.Set("uWorldToClip", worldToClip);
    _shadowProgram.Set("uSource", Vec4(light.position, light.sourceRadius, light.shadowStrength));
    glBlendFunc(GL_ONE, GL_ONE);
    _shadows.Draw(light.firstShadowIndex, light.shadowIndexCount);
}

const Program& LightMap::LightProgramFor(const LightShape& light) {
    const int corners = light.outlineSize;
    const std::string_view power = PowerOf(light.falloffPower);
    const bool cone = light.innerHalfAngle < 3.14f;
    const std::tuple key{power, cone, corners};
    if (const auto found = _lightPrograms.find(key); found != _lightPrograms.end()) return found->second;
    // A loop of a known length is unrolled, and costs the software rasteriser far less.
    const std::string defines = fmt::format("{}{}{}", corners > 0 ? fmt::format("#define OUTLINE {}\n", corners) : "",
                                            power, cone ? "#define CONE\n" : "");
    return _lightPrograms
        .try_emplace(key, "the light shader", sources::kAreaVertex, defines + std::string(sources::kLight))
        .first->second;
}

void LightMap::DrawLight(const LightShape& light, const Affine& worldToClip) {
    const Rect area = light.area.Grown(_texelSize * 0.25f);
    const Program& program = LightProgramFor(light);
    program.Use();
    program.Set("uWorldToClip", worldToClip);
    program.Set("uArea", Vec4(area.min, area.max));
    program.Set("uColor", Vec4(light.color, 0.0f));
    program.Set("uSource", Vec4(light.position, light.direction));
    program.Set("uReach", Vec4(light.innerRadius, light.outerRadius, light.innerHalfAngle, light.outerHalfAngle));
    program.Set("uFalloff", std::max(light.falloff, _texelSize));
    program.Set("uFalloffPower", light.falloffPower);
    glUniform2fv(program.Location("uOutline"), light.outlineSize, &light.outline[0].x);
    glBlendFuncSeparate(GL_ONE_MINUS_DST_ALPHA, GL_ONE, GL_ZERO, GL_ZERO);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace gl
