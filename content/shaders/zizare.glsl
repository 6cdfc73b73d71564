// Zizare: cold blue stone while it is empty. The light comes back in patches, each with a bright rim.
uniform float _SlideTurnOn;

vec4 Shade() {
    vec4 color = Albedo();
    float awake = smoothstep(0.0, 0.4, _SlideTurnOn * 1.4 - Noise(vWorld * 7.0 + uTime * 0.4));
    float shade = Luminance(color.rgb);
    vec3 cold = vec3(0.68, 0.72, 0.9) * shade * shade / max(color.a, 0.01) + vec3(0.04, 0.04, 0.12) * color.a;
    float rim = awake * (1.0 - awake) * color.a;
    return vec4(mix(cold, color.rgb, awake) + vec3(1.0, 0.7, 0.3) * rim, color.a);
}
