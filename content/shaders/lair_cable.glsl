// Beads of `_Color` run along what is painted white.
uniform vec4 _Color;

vec4 Shade() {
    vec4 color = Albedo();
    float live = smoothstep(0.6, 0.9, color.b);
    float bead = fract((vWorld.x + vWorld.y) * 0.5 + uTime * 0.9);
    emission = _Color.rgb * live * (1.2 - bead);
    color.rgb *= 1.0 - 0.92 * live;
    return color;
}
