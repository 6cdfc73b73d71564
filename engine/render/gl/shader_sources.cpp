#include "engine/render/gl/shader_sources.h"

namespace gl::sources {

const std::string_view kVertex = R"glsl(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
uniform mat3x2 uWorldToClip;
uniform mat3x2 uWorldToLightMap;
PLANAR out vec2 vWorld, vUv, vLocal, vScreen, vLightUv;
PLANAR out vec4 vColor;

void main() {
    vec2 clip = uWorldToClip * vec3(aPosition, 1.0);
    vWorld = aPosition;
    vUv = aUv;
    vLocal = aLocal;
    vScreen = clip * 0.5 + 0.5;
    vLightUv = uWorldToLightMap * vec3(aPosition, 1.0);
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    gl_Position = vec4(clip, 0.0, 1.0);
}
)glsl";

// Where the pixels read textures is worked out at the corners: the software rasteriser reads a texture for less at a
// place that it only interpolates than at one that the pixel computes.
const std::string_view kAreaVertex = R"glsl(
uniform mat3x2 uWorldToClip;
uniform mat3x2 uWorldToLightMap;
uniform vec4 uArea;
PLANAR out vec2 vWorld, vLightUv, vScreen;

void main() {
    vWorld = mix(uArea.xy, uArea.zw, vec2(gl_VertexID & 1, gl_VertexID >> 1));
    vLightUv = uWorldToLightMap * vec3(vWorld, 1.0);
    vec2 clip = uWorldToClip * vec3(vWorld, 1.0);
    vScreen = clip * 0.5 + 0.5;
    gl_Position = vec4(clip, 0.0, 1.0);
}
)glsl";

// Bands between polygons round the middle of the picture, from the circle where the vignette begins out past the
// picture's corners. The shade changes smoothly and only with the distance from the middle, so each polygon's corners
// can carry it, and the pixels only blend what they are given.
const std::string_view kVignetteVertex = R"glsl(
const int kSides = 32;
uniform vec4 uRings;  // half the squared radius of the first and the last inner polygon, the outer radius, bands
uniform vec3 uVignette;
uniform vec3 uVignetteColor;
PLANAR out vec4 vColor;

void main() {
    int corner = gl_VertexID % 6, quad = gl_VertexID / 6;
    int side = quad % kSides + int(corner == 2 || corner == 4 || corner == 5);
    float ring = float(quad / kSides + int(corner == 1 || corner == 2 || corner == 4));
    float radius = ring <= uRings.w ? sqrt(2.0 * mix(uRings.x, uRings.y, ring / uRings.w)) : uRings.z;
    float angle = float(side) * 6.283185 / float(kSides);
    float shade = uVignette.x * smoothstep(uVignette.y, uVignette.z, radius * radius * 0.5);
    vColor = vec4(uVignetteColor * shade, shade);
    gl_Position = vec4(radius * cos(angle), radius * sin(angle), 0.0, 1.0);
}
)glsl";

const std::string_view kSurfacePrelude = R"glsl(
PLANAR in vec2 vWorld, vUv, vLocal, vScreen, vLightUv;
PLANAR in vec4 vColor;
uniform sampler2D uTexture;
uniform sampler2D uLightMap;
uniform vec4 uHaze;  // the ambient light's share of the haze, and the haze
uniform vec4 uView;
uniform float uTime;
out vec4 oColor;

vec3 emission = vec3(0.0);

// The bias keeps shrunk sprites crisp.
vec4 Albedo() { return texture(uTexture, vUv, -0.75) * vColor; }
vec3 Light() { return texture(uLightMap, vLightUv).rgb * 2.0; }
vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }
float Luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

vec2 Rotate(vec2 v, float degrees) {
    float c = cos(radians(degrees)), s = sin(radians(degrees));
    return vec2(c * v.x - s * v.y, s * v.x + c * v.y);
}

vec3 ShiftHue(vec3 color, float turns) {
    const vec3 gray = vec3(0.57735);
    float c = cos(turns * 6.28318), s = sin(turns * 6.28318);
    return color * c + cross(gray, color) * s + gray * dot(gray, color) * (1.0 - c);
}

vec4 HashCorners(vec2 cell) {
    uvec2 corner = uvec2(ivec2(cell));
    uvec4 h = (corner.x + uvec4(0, 1, 0, 1)) * 0x9e3779b1u ^ (corner.y + uvec4(0, 0, 1, 1)) * 0x85ebca77u;
    h = (h ^ h >> 15) * 0xc2b2ae3du;
    return vec4(ivec4(h >> 16)) / 65535.0;
}

float Hash(vec2 p) { return HashCorners(floor(p)).x; }

float Noise(vec2 p) {
    vec4 corners = HashCorners(floor(p));
    vec2 f = smoothstep(0.0, 1.0, fract(p));
    vec2 rows = mix(corners.xz, corners.yw, f.x);
    return mix(rows.x, rows.y, f.y);
}

float Clouds(vec2 p) {
    const mat2 octave = mat2(1.6, 1.2, -1.2, 1.6);
    return Noise(p) * 0.57 + Noise(octave * p) * 0.29 + Noise(octave * octave * p) * 0.14;
}
#line 1
)glsl";

const std::string_view kPlainShade = "vec4 Shade() { return Albedo(); }";
const std::string_view kUntintedShade = "vec4 Shade() { return texture(uTexture, vUv, -0.75); }";
const std::string_view kFlatShade = "vec4 Shade() { return vColor; }";

const std::string_view kSurfaceMain = R"glsl(
void main() {
    vec4 color = Shade();
#ifdef LIT
    vec3 light = Light();
    color.rgb = color.rgb * light + (light * uHaze.a - uHaze.rgb) * color.a;
#endif
    oColor = vec4(color.rgb + emission, color.a);
}
)glsl";

// As the surface shader lights what it shades.
const std::string_view kLighting = R"glsl(
PLANAR in vec2 vLightUv, vScreen;
uniform sampler2D uLayer;
uniform sampler2D uLightMap;
uniform vec4 uHaze;
uniform vec4 uPlace;  // the picture's scale and corner in the layer
out vec4 oColor;

void main() {
    vec4 color = texture(uLayer, vScreen * uPlace.xy + uPlace.zw);
    vec3 light = texture(uLightMap, vLightUv).rgb * 2.0;
    oColor = vec4(color.rgb * light + (light * uHaze.a - uHaze.rgb) * color.a, color.a);
}
)glsl";

const std::string_view kSoftLayer = R"glsl(
PLANAR in vec2 vLightUv;
uniform sampler2D uLayer;
out vec4 oColor;

void main() { oColor = texture(uLayer, vLightUv); }
)glsl";

// The light map holds half the light, so that a lamp can make a surface brighter than it was painted. Each of
// OUTLINE (the number of the outline's corners), POWER (the falloff raised to its power) and CONE is defined only for
// the lights that need it: the software rasteriser shades both sides of a branch, and these would cost most lights
// thrice what they need.
const std::string_view kLight = R"glsl(
PLANAR in vec2 vWorld;
uniform vec3 uColor;
uniform vec4 uSource;  // position, axis of the cone
uniform vec4 uReach;   // inner and outer radius, inner and outer half angle
uniform float uFalloff, uFalloffPower;
uniform vec2 uOutline[16];
out vec4 oColor;

float Fade(float value, float full, float none) {
    return 1.0 - smoothstep(min(full, none - 1e-4), none, value);
}

#ifdef OUTLINE
float DistanceOutside() {
    float nearest = 1e12;
    bool inside = false;
    vec2 previous = uOutline[OUTLINE - 1];
    for (int i = 0; i < OUTLINE; ++i) {
        vec2 edge = previous - uOutline[i], p = vWorld - uOutline[i];
        vec2 away = p - edge * clamp(dot(p, edge) / max(dot(edge, edge), 1e-8), 0.0, 1.0);
        nearest = min(nearest, dot(away, away));
        bool spans = (p.y >= 0.0) != (vWorld.y >= previous.y);
        inside = inside != (spans && (edge.x * p.y > edge.y * p.x) == (edge.y > 0.0));
        previous = uOutline[i];
    }
    return inside ? 0.0 : sqrt(nearest);
}
#endif

void main() {
    vec2 ray = vWorld - uSource.xy;
    float range = max(length(ray), 1e-5);
    float strength = uReach.y > 0.0 ? Fade(range, uReach.x, uReach.y) : 1.0;
#ifdef OUTLINE
    strength *= Fade(DistanceOutside(), 0.0, uFalloff);
#endif
#ifdef POWER
    strength = POWER(strength);
#endif
#ifdef CONE
    if (uReach.z < 3.14) strength *= Fade(acos(clamp(dot(ray, uSource.zw) / range, -1.0, 1.0)), uReach.z, uReach.w);
#endif
    oColor = vec4(uColor * strength * 0.5, 0.0);
}
)glsl";

// The share of the light's source that one edge hides from this pixel. The shares of an outline's edges add up.
const std::string_view kShadow = R"glsl(
PLANAR in vec2 vWorld, vUv, vLocal;
uniform vec4 uSource;  // position, radius, strength of the shadow
out vec4 oColor;

// As seen from the pixel: x runs from 0 here to 1 at the source, which lies across it from y = -1 to 1.
vec2 Seen(vec2 point) {
    vec2 ray = uSource.xy - vWorld, p = point - vWorld;
    float range = max(length(ray), 1e-4);
    return vec2(dot(ray, p) / range, (ray.x * p.y - ray.y * p.x) / uSource.z) / range;
}

float SourceBelow(vec2 end, float slope) {
    float x = clamp(end.x, 1e-4, 1.0);
    return smoothstep(-1.0, 1.0, (end.y + (x - end.x) * slope) / x);
}

void main() {
    vec2 from = Seen(vUv), to = Seen(vLocal), edge = to - from;
    float slope = edge.y / (abs(edge.x) < 1e-6 ? 1e-6 : edge.x);
    bool between = max(from.x, to.x) > 0.0 && min(from.x, to.x) < 1.0;
    float hidden = between ? abs(SourceBelow(from, slope) - SourceBelow(to, slope)) : 0.0;
    oColor = vec4(0.0, 0.0, 0.0, hidden * uSource.w);
}
)glsl";

const std::string_view kPost = R"glsl(
PLANAR in vec2 vWorld, vScreen;  // from -1 to 1 across the picture, and from 0 to 1
uniform sampler2D uTexture;
uniform vec3 uVignette;  // intensity, and the squared distances from the centre between which it comes in
uniform vec3 uVignetteColor;
uniform vec2 uDistortion;  // intensity, 1 / scale
uniform float uGain;
out vec4 oColor;

void main() {
    float distance2 = dot(vWorld, vWorld) * 0.5;
#ifdef SAME_PIXELS
    vec3 color = texture(uTexture, vScreen).rgb;
#else
    vec2 bent = vWorld * uDistortion.y * (1.0 + uDistortion.x * distance2 * 0.5);
    vec3 color = texture(uTexture, bent * 0.5 + 0.5).rgb;
#endif
    float shade = uVignette.x * smoothstep(uVignette.y, uVignette.z, distance2);
    oColor = vec4(mix(color * uGain, uVignetteColor, shade), 1.0);
}
)glsl";

// What the post-processing shader does with a gain of 1 and no lens, as a colour to blend over the picture.
const std::string_view kVignette = R"glsl(
PLANAR in vec4 vColor;
out vec4 oColor;

void main() { oColor = vColor; }
)glsl";

}  // namespace gl::sources
