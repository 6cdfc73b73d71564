// Fills from the bottom as the charge rises, with a bright, restless edge.
uniform float _DissolveAmount;

vec4 Shade() {
    float swirl = Noise(vLocal * 4.0 + vec2(uTime * 0.6, -uTime * 1.4));
    float below = _DissolveAmount * 1.35 - vLocal.y - swirl * 0.25;
    vec4 color = Albedo() * smoothstep(0.0, 0.06, below);
    color.rgb *= 0.85 + 0.3 * swirl + 1.0 - smoothstep(0.0, 0.15, below);
    return color;
}
