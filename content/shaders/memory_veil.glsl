// Blue mist that closes in from the edges of the screen while a memory is heard.
uniform float _Memory;

vec4 Shade() {
    float edge = length((vScreen - vec2(0.5, 0.56)) * vec2(1.5, 1.2));
    float mist = Noise(vScreen * vec2(7.0, 4.0) + uTime * 0.15);
    float cover = _Memory * (0.12 + 0.8 * smoothstep(0.2, 0.8, edge + 0.2 * mist - 0.1));
    return Premultiplied(vec4(mix(vec3(0.04, 0.07, 0.25), vec3(0.16, 0.3, 0.58), mist), cover));
}
