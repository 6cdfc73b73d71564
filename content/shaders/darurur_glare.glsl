// The light of an attack, around the eye in the middle of the sprite: the room reddens and rings close in on the eye,
// and then it floods out. The final Darurur leaves the global alone, and has `_Glare` instead.
uniform float _DarururAttacking;
uniform float _Glare;
uniform float _FollowsGlare;
uniform vec2 _Size;

vec4 Shade() {
    float amount = mix(_DarururAttacking, _Glare, _FollowsGlare);
    vec2 fromEye = (vLocal - 0.5) * _Size;
    float radius = length(fromEye);
    float windUp = min(amount / 0.35, 1.0);
    float flood = clamp((amount - 0.35) / 0.65, 0.0, 1.0);

    float ring = max(0.0, 1.0 - abs(radius - mix(9.0, 1.2, windUp)) * 2.5) * windUp * (1.0 - flood);
    vec2 way = fromEye / max(radius, 0.01);
    float bearing = way.x / (1.5 + way.y) + way.y;
    float rays = abs(fract(bearing * 3.1 + uTime * 0.5) - 0.5) + abs(fract(bearing * 7.3 - uTime * 0.9) - 0.5);
    float near = 1.0 / (1.0 + radius * radius * 0.07);

    vec3 fire = vec3(0.62, 0.07, 0.03) + vec3(0.6, 0.62, 0.3) * near * (0.35 + rays) + vec3(0.3, 0.1, 0.0) * rays;
    vec3 warning = vec3(0.2, 0.0, 0.0) * windUp + vec3(0.8, 0.2, 0.08) * ring * ring;
    return vec4(mix(warning, fire * 0.85, flood), 0.4 * windUp + 0.35 * flood);
}
