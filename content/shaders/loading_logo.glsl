// The loading logo, with a shimmer that rises through it.
uniform float _EmissionValue;
uniform float _LoadingTime;

vec4 Shade() {
    vec4 color = Albedo();
    color.rgb *= _EmissionValue + 0.15 * sin(vLocal.y * 9.0 - _LoadingTime * 4.0);
    return color;
}
