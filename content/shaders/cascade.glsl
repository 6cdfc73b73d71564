// A sheet of falling water.
uniform sampler2D _MainRender;
uniform bool WATER_ADVANCED_ON;

vec4 Shade() {
    float streaks = Noise(vec2(vWorld.x * 26.0, vWorld.y * 1.1 + uTime * 4.0));
    float gouts = Noise(vec2(vWorld.x * 7.0, vWorld.y * 2.5 + uTime * 7.0));
    float width = 0.3 + 0.12 * (1.0 - vLocal.y) + 0.07 * gouts;
    float cover = smoothstep(width, width - 0.1, abs(vLocal.x - 0.5));
    vec3 foam = vColor.rgb * 0.3 + mix(vColor.rgb, vec3(1.0), 0.6) * smoothstep(0.45, 0.95, streaks * 0.7 + gouts * 0.45) * 0.6;
    if (!WATER_ADVANCED_ON) return vec4(foam, 0.45) * cover;
    vec3 behind = texture(_MainRender, vScreen + vec2(streaks - 0.5, gouts - 0.5) * 0.012).rgb;
    return vec4(foam + behind * 0.55, 1.0) * cover;
}
