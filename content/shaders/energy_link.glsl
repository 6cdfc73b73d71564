// Two threads that twist about each other, pinned at both ends, with pulses that run the way the power does.
uniform float _Length;

vec4 Shade() {
    float along = vLocal.x * _Length;
    float slack = smoothstep(0.0, 0.5, min(along, _Length - along));
    float across = vLocal.y * 2.0 - 1.0;
    float first = (Noise(vec2(along * 2.5 - uTime * 5.0, uTime * 2.0)) - 0.5) * slack;
    float second = sin(along * 5.0 - uTime * 7.0) * 0.3 * slack;
    float threads = smoothstep(0.13, 0.0, abs(across - first)) + 0.5 * smoothstep(0.09, 0.0, abs(across - second));
    float pulse = 0.5 + 0.5 * sin(along * 3.0 - uTime * 9.0);
    float aura = (1.0 - abs(across)) * (1.0 - abs(across)) * (0.12 + 0.3 * pulse * pulse);
    return vec4(vColor.rgb * (threads * 0.8 + aura), 0.0);
}
