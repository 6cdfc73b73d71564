// A camera's picture on a sprite, which gives it its outline: still water, a mirror or, well blurred, frosted crystal.
uniform sampler2D _RenTex;
uniform vec2 _Tiling;
uniform vec2 _Offset;
uniform float _Rotation;
uniform bool _InvertX;
uniform bool _InvertY;
uniform bool _Additive;
uniform bool _ShowReflection;
// The blur's radius and the ripples' height, in hundredths of the picture's height.
uniform float _BlurValue;
uniform float _Ripple;
uniform vec4 _BlurColor;

// A loop rather than a branch: without a graphics processor both sides of a branch are paid for.
vec4 Blurred(vec2 uv) {
    const mat2 kTurn = mat2(0.309, 0.951, -0.951, 0.309);
    int taps = _BlurValue > 0.0 ? 5 : 1;
    vec2 arm = vec2(_BlurValue * 0.01, 0.0);
    vec4 sum = vec4(0.0);
    for (int tap = 0; tap < taps; ++tap) {
        sum += textureLod(_RenTex, uv + arm * vec2(uView.w / uView.z, 1.0), 0.0);
        arm = kTurn * arm;
    }
    return sum / float(taps);
}

vec4 Shade() {
    vec4 surface = Albedo();
    vec2 flip = vec2(_InvertX ? -1.0 : 1.0, _InvertY ? -1.0 : 1.0);
    vec2 uv = Rotate((vLocal - 0.5) * flip, _Rotation) * _Tiling + 0.5 + _Offset;
    uv.x += (abs(fract(vWorld.y * 5.4 + uTime * 0.4) - 0.5) * 4.0 - 1.0) * _Ripple * 0.01 * (1.0 - vLocal.y);
    vec2 inside = clamp((0.5 - abs(uv - 0.5)) * 25.0, 0.0, 1.0);
    vec4 picture = Blurred(uv) * Premultiplied(_BlurColor) * inside.x * inside.y * float(_ShowReflection);
    return vec4(surface.rgb * (_Additive ? 1.0 : 1.0 - picture.a) + picture.rgb * surface.a, surface.a);
}
