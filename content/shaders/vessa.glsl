// The heroine: lit like the rest but never lost in the dark, with her dissolve and the boss's burn.
uniform float _Alpha;
uniform float _DeadBloom;
uniform float _DarururDead;

vec4 Shade() {
    vec4 color = Albedo();
    if (_Alpha < 1.0) color *= smoothstep(0.0, 0.25, _Alpha * 1.25 - Noise(vWorld * 26.0));

    float glow = min(_DeadBloom / 1.5, 1.0);
    vec3 ember = vec3(1.0, 0.16, 0.05) * _DarururDead * (0.55 + 0.45 * Noise(vWorld * 30.0 - vec2(0.0, uTime * 6.0)));
    emission = color.rgb * 0.4 + (vec3(1.0, 0.86, 0.58) * glow + ember) * color.a;
    color.rgb *= 0.45 * (1.0 - 0.7 * _DarururDead);
    return color;
}
