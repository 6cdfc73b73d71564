// Shows what lies behind, rippled, and fades it into the water's own colour with depth.
uniform sampler2D _MainRender;

vec4 Shade() {
    // The mesh is stretched, so the depth in world units comes from how fast `vLocal` changes.
    float depth = (1.0 - vLocal.y) * abs(dFdy(vWorld.y) / dFdy(vLocal.y));
    float ripple = sin(vWorld.y * 13.0 + uTime * 2.0 + sin(vWorld.x * 2.3 + uTime) * 2.0);
    vec3 behind = texture(_MainRender, vScreen + vec2(ripple * 0.003 * min(depth * 3.0, 1.0), 0.0)).rgb;

    float murk = 1.0 - exp(-depth * 0.9);
    vec3 color = mix(behind * mix(vColor.rgb, vec3(1.0), 0.3) + vColor.rgb * 0.22, vColor.rgb * vec3(0.1, 0.17, 0.26), murk * 0.85);
    float net = Noise(vWorld * vec2(2.4, 6.0) + vec2(uTime * 0.35 + ripple * 0.12, uTime * 0.25));
    color += vColor.rgb * smoothstep(0.07, 0.0, abs(net - 0.5)) * 0.2 * (1.0 - murk) * (1.0 - murk);
    color += vColor.rgb * 0.25 * smoothstep(0.22, 0.0, depth);
    color = mix(color, vec3(0.85, 1.0, 0.97), smoothstep(0.04, 0.015, depth) * (0.55 + 0.4 * net));
    return vec4(color, 1.0) * smoothstep(0.0, 0.01, depth);
}
