// A portal's veil: light that winds slowly in towards its middle.
vec4 Shade() {
    vec4 tint = Albedo();
    vec2 p = (vLocal - vec2(0.5, 0.45)) * vec2(1.0, 1.6);
    float radius = length(p);
    float cloud = Clouds(Rotate(p, uTime * 25.0 + 260.0 * radius) * 4.0 + 7.0);
    float light = smoothstep(0.25, 0.85, cloud) * 0.8 + smoothstep(0.75, 0.0, radius) * 0.7;
    return vec4(tint.rgb * (0.12 + light) + tint.a * pow(light * 0.7, 4.0) * 0.6, tint.a);
}
