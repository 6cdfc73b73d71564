// The cool shade of the lair's shelters, which brightens as an attack comes. It shows only within a published zone: those
// in view are published, and no more than these ever are. Each slot costs every pixel, whether it is used or not.
const int kSlots = 6;
uniform vec4 _ProtectorsPosition[kSlots];
uniform vec4 _ProtectorsRadius[kSlots];
uniform float _DarururAttacking;

vec4 Shade() {
    float depth = -1.0;
    for (int i = 0; i < kSlots; ++i) {
        vec2 inside = _ProtectorsRadius[i].xy * 0.5 - abs(vWorld - _ProtectorsPosition[i].xy);
        depth = max(depth, min(inside.x, inside.y + 0.2));
    }
    float alarm = min(_DarururAttacking / 0.35, 1.0);
    float edge = smoothstep(0.1, 0.0, depth) * (0.75 + 0.25 * sin(vWorld.y * 14.0 + uTime * 6.0));
    vec3 light = vec3(0.03, 0.12, 0.24) * (0.5 + vLocal.y) + vec3(0.2, 0.55, 0.8) * edge;
    return vec4(light * (0.7 + 0.6 * alarm), 0.45 + 0.45 * alarm) * smoothstep(0.0, 0.02, depth);
}
