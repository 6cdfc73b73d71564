// The summit's pillar burns away from the top down as the global value goes from 0 to 1.
uniform float _SumNoiseStreength;

vec4 Shade() {
    vec4 color = Albedo();
    if (_SumNoiseStreength <= 0.0) return color;

    float left = 0.1 + (1.0 - vLocal.y) * 0.65 + Clouds(vWorld * 3.0) * 0.25 - _SumNoiseStreength;
    color.rgb += vec3(1.0, 0.72, 0.36) * color.a * (1.0 - smoothstep(0.0, 0.09, left));
    return color * smoothstep(0.0, 0.01, left);
}
