// Spins a round sprite that has a page to itself.
uniform float _Speed;  // turns a second

vec4 Shade() {
    vec2 fromHub = Rotate(vUv - 0.5, 360.0 * fract(uTime * _Speed));
    return texture(uTexture, fromHub + 0.5) * vColor * step(length(fromHub), 0.5);
}
