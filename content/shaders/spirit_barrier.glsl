// A curtain of threads that weave upwards between two posts.
vec4 Shade() {
    float across = vLocal.x * 2.0 - 1.0;
    float ends = smoothstep(0.0, 0.08, vLocal.y) * smoothstep(1.0, 0.92, vLocal.y);
    float light = 0.35 * (1.0 - across * across) * (0.4 + Noise(vec2(across * 3.0, vWorld.y * 2.0 - uTime)));
    for (float thread = 0.0; thread < 3.0; thread++) {
        float sway = 0.45 * ends * sin(vWorld.y * 4.5 - uTime * 2.0 + thread * 2.094);
        light += 0.7 * smoothstep(0.11, 0.0, abs(across - sway));
    }
    return vColor * light * ends;
}
