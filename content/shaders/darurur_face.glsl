// Darurur's screens: whatever is bright on them has scan lines and a rolling bar.
vec4 Shade() {
    vec4 color = Albedo();
    float lines = 0.5 + 0.5 * sin(vWorld.y * 140.0);
    float bar = smoothstep(0.8, 1.0, fract(vWorld.y * 0.45 + uTime * 0.3));
    color.rgb *= 1.0 + smoothstep(0.15, 0.5, Luminance(color.rgb)) * (0.1 * bar - 0.13 * lines);
    return color;
}
