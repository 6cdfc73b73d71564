// The warning of an attack: the room reddens, and a ring closes in on the eye in the middle of the sprite. The final
// Darurur leaves the global alone, and has `_Glare` instead.
uniform float _DarururAttacking;
uniform float _Glare;
uniform float _FollowsGlare;
uniform vec2 _Size;

vec4 Shade() {
    float windUp = min(mix(_DarururAttacking, _Glare, _FollowsGlare) / 0.35, 1.0);
    float radius = length((vLocal - 0.5) * _Size);
    float ring = max(0.0, 1.0 - abs(radius - mix(9.0, 1.2, windUp)) * 2.5);
    return (vec4(0.24, 0.0, 0.0, 0.4) + vec4(1.0, 0.3, 0.1, 0.0) * ring * ring) * sqrt(windUp);
}
