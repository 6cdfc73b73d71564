// A column of light that pours downwards. Its edges are sharp, since they are where it burns.
vec4 Shade() {
    float fromEdge = 1.0 - abs(vLocal.x * 2.0 - 1.0);
    float streaks = Noise(vec2(vWorld.x * 7.0, vWorld.y * 0.5 + uTime * 3.0));
    float light = 0.4 + 0.5 * streaks + 0.9 * exp(-fromEdge * 14.0) + exp(-vLocal.y * 14.0);
    return vColor * light * smoothstep(0.0, 0.02, fromEdge) * smoothstep(1.0, 0.7, vLocal.y);
}
