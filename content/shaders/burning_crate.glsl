// Wood that chars from the top down, with embers in it, as `_DarururDead` goes from 0 to 1.
uniform float _DarururDead;

vec4 Shade() {
    vec4 color = Albedo();
    float grain = Clouds(vWorld * 7.0);
    float charred = smoothstep(0.0, 0.5, _DarururDead * 1.8 - grain * 0.7 - (1.0 - vLocal.y) * 0.6);
    emission = vec3(1.0, 0.4, 0.08) * color.a * charred * (2.5 * (1.0 - charred) + smoothstep(0.55, 0.7, grain));
    color.rgb *= 1.0 - 0.85 * charred;
    return color;
}
