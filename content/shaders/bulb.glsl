// A small lamp, with its hue turned by _Hue degrees.
uniform float _Hue, _Seed;

vec4 Shade() {
    vec4 color = Albedo();
    return vec4(ShiftHue(color.rgb, _Hue / 360.0) * (0.85 + 0.15 * sin(uTime * 2.0 + _Seed * 40.0)), color.a);
}
