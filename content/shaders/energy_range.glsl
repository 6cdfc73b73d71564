// Brightness runs round the ring.
vec4 Shade() {
    vec2 fromMiddle = vLocal - 0.5;
    return Albedo() * (0.7 + 0.3 * sin(atan(fromMiddle.y, fromMiddle.x) * 5.0 + uTime * 1.6));
}
