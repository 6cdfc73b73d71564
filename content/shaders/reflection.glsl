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

vec4 Blurred(vec2 uv) {
    if (_BlurValue <= 0.0) return texture(_RenTex, uv);
    // Four taps, turned by chance at each pixel, read as frost.
    vec2 arm = Rotate(vec2(_BlurValue * 0.01, 0.0), Hash(gl_FragCoord.xy) * 90.0);
    vec2 across = vec2(-arm.y, arm.x) * 0.5;
    vec2 aspect = vec2(uView.w / uView.z, 1.0);
    return 0.25 * (texture(_RenTex, uv + arm * aspect) + texture(_RenTex, uv - arm * aspect) +
                   texture(_RenTex, uv + across * aspect) + texture(_RenTex, uv - across * aspect));
}

vec4 Shade() {
    vec4 surface = Albedo();
    if (!_ShowReflection) return surface;

    vec2 flip = vec2(_InvertX ? -1.0 : 1.0, _InvertY ? -1.0 : 1.0);
    vec2 uv = Rotate((vLocal - 0.5) * flip, _Rotation) * _Tiling + 0.5 + _Offset;
    uv.x += sin(vWorld.y * 34.0 + uTime * 2.5) * _Ripple * 0.01 * (1.0 - vLocal.y);
    vec2 inside = smoothstep(0.0, 0.04, 0.5 - abs(uv - 0.5));
    vec4 picture = Blurred(uv) * Premultiplied(_BlurColor) * inside.x * inside.y;
    return vec4(surface.rgb * (_Additive ? 1.0 : 1.0 - picture.a) + picture.rgb * surface.a, surface.a);
}
