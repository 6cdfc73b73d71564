// An after-image: her shape in starlight, drifting in hue as it fades.
uniform float _Alpha;
uniform float _HueValue;
uniform float _DeadBloom;

vec4 Shade() {
    vec4 color = Albedo();
    vec3 tint = ShiftHue(vec3(0.3, 0.85, 1.0), _HueValue);
    return vec4(tint * (0.3 * color.a + Luminance(color.rgb) + _DeadBloom * color.a), color.a) * _Alpha * 0.6;
}
