// A column of smoke that thins out along its gradient.
uniform vec4 _Color;
uniform vec2 _Speed, _Offset, _GradientOffset;
uniform float _Distortion, _Noise, _GradientRotate, _GradientMultiply, _Seed;

vec4 Shade() {
    float rise = Rotate(vLocal - 0.5 - _GradientOffset, _GradientRotate).y + 0.5;
    float cloud = Noise((vLocal + _Offset) * _Noise * vec2(1.0, 2.0) - _Speed * uTime);
    float across = vLocal.x - 0.5 + (cloud - 0.5 + (_Seed - 0.5) * 0.5) * _Distortion * rise;
    float column = smoothstep(0.06 + 0.2 * rise, 0.0, abs(across));
    return Premultiplied(_Color) * column * cloud * clamp((1.0 - rise) * _GradientMultiply, 0.0, 1.0);
}
