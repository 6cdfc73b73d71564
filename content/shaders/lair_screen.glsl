// A screen of the lair: the morning that is kept behind it, the eye that takes its place, or nothing.
uniform float _LerpToActive;
uniform float _Emission;
uniform int _FixedColor;
uniform vec4 _Sky;
uniform vec4 _Horizon;
uniform float _Seed;
uniform vec4 _TargetPosition;

vec3 Morning(vec2 p) {
    // The sun keeps trying to rise.
    float sun = length(p - vec2(_Seed - 0.5, 0.07 * sin(uTime * 0.5 + _Seed * 20.0) - 0.1));
    vec3 color = mix(_Horizon.rgb, _Sky.rgb, smoothstep(-0.3, 0.7, p.y));
    color += vec3(1.0, 0.85, 0.55) * (smoothstep(0.2, 0.17, sun) + 0.4 * smoothstep(0.9, 0.0, sun));
    float far = 0.1 * sin(p.x * 3.0 + _Seed * 30.0) - 0.2;
    float near = 0.12 * sin(p.x * 2.0 - _Seed * 17.0) - 0.45;
    color = mix(color, mix(_Sky.rgb, _Horizon.rgb, 0.3) * 0.6, smoothstep(0.02, 0.0, p.y - far));
    return mix(color, _Sky.rgb * 0.25, smoothstep(0.02, 0.0, p.y - near));
}

vec3 Eye(vec2 p) {
    vec2 toHer = _TargetPosition.xy - vWorld;
    float pupil = length(p - toHer / (length(toHer) + 2.0) * vec2(0.4, 0.2));
    vec3 ball = mix(vec3(0.9, 0.2, 0.08), vec3(1.0, 0.85, 0.65), smoothstep(0.32, 0.35, pupil));
    ball *= smoothstep(0.12, 0.15, pupil);
    return mix(vec3(0.35, 0.04, 0.06), ball, smoothstep(0.0, 0.04, 0.5 - 0.65 * p.x * p.x - abs(p.y)));
}

vec4 Shade() {
    vec2 p = (vLocal - 0.5) * vec2(2.0, 1.52);
    vec3 glass = vec3(0.04, 0.04, 0.07) + 0.06 * smoothstep(0.7, 0.0, length(p - vec2(-0.5, 0.4)));
    // Each row tears over at its own point between 0.01 and 0.99: short of the first every row shows the morning,
    // and past the last the eye. Both are always made, since a branch would cost each pixel both sides anyway.
    float tear = fract(sin(floor(vLocal.y * 24.0) * 91.7 + floor(uTime * 14.0)) * 437.5);
    vec3 picture = mix(Morning(p), Eye(p), step(tear * 0.98 + 0.01, _LerpToActive));
    picture *= _Emission * (0.9 + 0.1 * sin(vLocal.y * 150.0)) * (1.0 - 0.3 * dot(p, p));
    return vec4(_FixedColor == 1 ? glass : picture + glass, 1.0) * Albedo();
}
