// Tinted stone. The soft fringe that is painted round it shows only as its outline.
uniform vec4 colorMain;
uniform vec4 _OutlineColor;
uniform float _Alpha;

vec4 Shade() {
    vec4 stone = Albedo();
    float solid = smoothstep(0.5, 0.9, stone.a);
    vec3 outline = _OutlineColor.rgb * _OutlineColor.a * stone.a * mix(3.5, 0.3, solid);
    return (vec4(stone.rgb * colorMain.rgb, stone.a) * solid + vec4(outline, 0.0)) * _Alpha;
}
