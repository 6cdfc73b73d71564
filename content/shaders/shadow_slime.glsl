// Living shadow: a dark mass with a violet rim and blinking eyes. It fills its sheet but for a margin to heave in.
uniform vec2 _Size;
uniform float _PulseSpeed;
uniform float _PulseStrength;
uniform float _gradSpeed;
uniform float _gradScale;
uniform float _seed;
uniform float _Melt;

const float kMargin = 0.3;
const vec3 kRim = vec3(0.52, 0.26, 0.9);

float Eyes(vec2 p) {
    vec2 grid = p / vec2(0.5, 0.56) + vec2(0.5, 0.0);
    vec2 cell = floor(grid) + floor(_seed);
    float luck = Hash(cell);
    vec2 at = fract(grid) - 0.5 - (vec2(luck, Hash(cell + 7.0)) - 0.5) * 0.36;
    float open = smoothstep(0.0, 0.05, abs(fract(uTime * 0.22 + luck * 9.0) - 0.5));
    at = vec2(abs(at.x) - 0.12, at.y + (0.12 - abs(at.x)) * 0.35) / vec2(0.075, 0.045 * open + 0.001);
    return step(0.25, luck) * smoothstep(1.0, 0.6, length(at));
}

vec4 Shade() {
    vec2 p = (vLocal - 0.5) * (_Size + 2.0 * kMargin);
    p.x += sin(uTime * _PulseSpeed + p.y * 4.0 + _seed) * _PulseStrength;
    float flow = Noise(p * vec2(_gradScale, _gradScale * 0.5) + vec2(_seed, -uTime * _gradSpeed));
    float lumps = Noise(p * 2.2 + vec2(uTime * 0.2, _seed + uTime * 0.3));

    vec2 toEdge = _Size * 0.5 - abs(p);
    float flare = 0.14 * smoothstep(0.5, 0.0, max(toEdge.x, toEdge.y) + min(toEdge.x, toEdge.y) * -0.2);
    float inside = min(toEdge.x, toEdge.y) + lumps * 0.17 + flow * 0.08 + flare - 0.07;
    inside = min(inside, (0.6 * lumps + 0.4 * flow + 0.35 - _Melt * 1.35) * 0.6);

    float rim = smoothstep(0.09, 0.0, inside);
    float veins = smoothstep(0.07, 0.0, abs(flow - 0.5));
    vec3 color = vec3(0.03, 0.015, 0.07) + kRim * (0.1 * veins + 0.12 * lumps);
    color += mix(kRim * 0.8, vec3(1.6, 1.1, 0.4), smoothstep(0.0, 0.2, _Melt)) * rim * rim;
    color += vec3(1.0, 0.75, 1.0) * Eyes(p) * smoothstep(0.08, 0.14, inside);
    float body = smoothstep(0.0, 0.015, inside);
    float smoke = smoothstep(-0.1, 0.0, inside) * 0.35 * (1.0 - _Melt);
    return vec4(color * body, max(body, smoke));
}
