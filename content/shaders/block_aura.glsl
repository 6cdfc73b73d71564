// The light in a block that holds a spirit: a bright seam inside its rim, and ripples that run out to it.
uniform vec2 _RetangleSize;  // world units
uniform vec2 _MaskSize;      // half the size of the middle, which the ripples leave clear

vec4 Shade() {
    vec2 place = abs(vLocal - 0.5) * _RetangleSize;
    vec2 toEdge = _RetangleSize * 0.478 - place;
    float inset = min(toEdge.x, toEdge.y) - 0.085;
    float seam = exp(-abs(inset) * 60.0) + 0.3 * exp(-abs(inset) * 14.0);
    float ripple = pow(0.5 + 0.5 * sin(inset * 30.0 + uTime * 3.0), 6.0) * step(0.0, inset);
    float clear = smoothstep(0.3, 1.2, length(place / max(_MaskSize, 0.05)));
    return vColor * (seam + 0.3 * ripple * clear) * smoothstep(-0.09, -0.06, inset);
}
