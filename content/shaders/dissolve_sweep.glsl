// A sprite that a ragged, glowing edge sweeps into being: nothing at _DissolveAmount 0, and whole at 1.
uniform vec4 _MainColor;
uniform float _Angle;
uniform float _DissolveAmount;
uniform float _NoiseScale;
uniform float _NoiseScrollSpeed;
uniform float _NoiseCuttoff;  // how much of the edge's place is left to the noise
uniform float _NoiseCuttoffSmooth;
uniform float _EdgeWidth;
uniform vec4 _EdgeColor;

vec4 Shade() {
    float along = dot(vLocal - 0.5, Rotate(vec2(1.0, 0.0), _Angle)) + 0.5;
    float place = mix(along, Noise(vWorld * _NoiseScale + uTime * _NoiseScrollSpeed), _NoiseCuttoff);
    float depth = _DissolveAmount * (1.0 + _EdgeWidth) - place;
    vec4 color = Albedo() * Premultiplied(_MainColor) * smoothstep(0.0, _NoiseCuttoffSmooth + 0.001, depth);
    color.rgb += _EdgeColor.rgb * color.a * (1.0 - smoothstep(0.0, _EdgeWidth + 0.001, depth));
    return color;
}
