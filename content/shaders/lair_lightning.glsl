// An arc from the sprite's left edge to its right.
vec4 Shade() {
    float strike = floor(uTime * 14.0);
    float wander = Noise(vec2(vLocal.x * 6.0, strike)) + 0.4 * Noise(vec2(vLocal.x * 23.0, strike + 9.0)) - 0.7;
    float away = abs(vLocal.y - 0.5 - wander * 0.55 * sin(vLocal.x * 3.1416));
    float glow = smoothstep(0.22, 0.0, away);
    return (vColor * glow * glow * 0.6 + smoothstep(0.03, 0.005, away)) * step(0.2, Hash(vec2(strike, 3.0)));
}
