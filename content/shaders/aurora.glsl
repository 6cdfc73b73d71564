// A curtain of light that ripples, shimmers along its length and drifts through the hues.
uniform float _Hue;
uniform float _AuroraGlow;

vec4 Shade() {
    float along = vLocal.x * 14.0;
    float ripple = sin(along + uTime * 0.5) * 0.035 + sin(along * 2.3 - uTime * 0.8) * 0.015;
    vec4 color = texture(uTexture, vec2(vUv.x, clamp(vUv.y + ripple, 0.01, 0.99))) * vColor;
    color *= (0.8 + 0.2 * sin(along * 3.1 + uTime * 1.3)) * mix(0.3, 1.5, _AuroraGlow);
    return vec4(ShiftHue(color.rgb, _Hue), min(color.a, 1.0));
}
