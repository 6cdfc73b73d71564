// Molten slag under a drifting crust, brightest at its surface.
vec4 Shade() {
    float crust = Noise(vWorld * vec2(2.5, 6.0) + vec2(uTime * 0.4, 0.0));
    float surface = 0.93 + 0.04 * sin(vWorld.x * 4.0 + uTime * 2.0);
    float heat = vLocal.y * vLocal.y * (1.25 - 0.8 * smoothstep(0.45, 0.75, crust));
    vec3 color = vec3(0.3, 0.03, 0.02) + vec3(1.1, 0.6 * heat, 0.2 * heat * heat) * heat;
    return vec4(color, 1.0) * smoothstep(surface + 0.02, surface, vLocal.y);
}
