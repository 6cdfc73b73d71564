// What glows on the Astral Pathway: dim until the heroine comes near, Zizare is awake or it is switched on.
uniform vec2 _TargetPosition;
uniform float _Starlight;
uniform bool _Lit;

vec4 Shade() {
    vec4 color = Albedo();
    float near = 1.0 - smoothstep(0.3, 2.2, distance(vWorld, _TargetPosition));
    color.rgb *= _Lit ? 1.15 : 0.72 + 0.25 * _Starlight + 0.4 * near;
    return color;
}
