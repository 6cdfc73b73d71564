// A spot that slides by _Scale, to show what TestZMove works out.
uniform vec2 _Scale;

vec4 Shade() { return vColor * smoothstep(0.2, 0.0, length(vLocal - 0.5 - _Scale)); }
