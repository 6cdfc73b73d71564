// A wheel that turns `_Speed` times a second. Its sprite must have a page of its own.
uniform float _Speed;

vec4 Shade() {
    vec2 fromHub = vUv - 0.5;
    return texture(uTexture, 0.5 + Rotate(fromHub, fract(uTime * _Speed) * 360.0)) * vColor * step(length(fromHub), 0.49);
}
