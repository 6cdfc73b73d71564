// What is painted white pulses upwards in `_PulseColor`.
uniform vec4 _PulseColor;

vec4 Shade() {
    vec4 color = Albedo();
    float live = smoothstep(0.6, 0.9, color.b);
    emission = _PulseColor.rgb * live * (0.65 + 0.35 * sin(vWorld.y * 5.0 - uTime * 6.0));
    color.rgb *= 1.0 - 0.92 * live;
    return color;
}
